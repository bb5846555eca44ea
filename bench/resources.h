#pragma once

namespace lingotrove::bench {

/// The bytes in use on all heaps of the process.
long HeapBytes();

// Wine answers 0 when it is asked for the number of handles, so these try every value that a handle can have.

long GdiHandles();
/// Windows, menus, icons and cursors.
long UserHandles();
long KernelHandles();

/// Makes one object of each kind and throws unless it is counted, since a blind count would never show growth.
void CheckCounts();

}  // namespace lingotrove::bench
