#pragma once

#include <windows.h>

namespace lingotrove::test {

/// Keeps the library loaded, with its use of the heap watched. What it frees is overwritten and held back for a
/// while, so that reading it again crashes and writing to it fails the test.
class WatchedLibrary {
public:
    WatchedLibrary();
    WatchedLibrary(const WatchedLibrary&) = delete;
    WatchedLibrary& operator=(const WatchedLibrary&) = delete;
    /// Unloads it, unless one of its objects is alive.
    ~WatchedLibrary();

    bool CanUnload() const;

    /// The blocks that it has allocated, less those that it has freed.
    static long HeapBlocks();

private:
    HMODULE m_library;
};

}  // namespace lingotrove::test
