#pragma once

namespace lingotrove {

/// Gives back what the compiler's run time keeps until the process ends: its reserve of memory for exceptions, and its
/// slot of thread-local storage. A process has about a thousand slots, and the run time aborts when it gets none, so a
/// host that loads the library again and again depends on this. Nothing may throw afterwards.
void ReleaseCompilerRuntime() noexcept;

}  // namespace lingotrove
