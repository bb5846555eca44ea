#pragma once

#include <windows.h>

#include <map>
#include <vector>

namespace lingotrove {

class TOcxFrame;

/// Destroys a window. Only its own thread can do that, so another's is cut off from the library and told to close.
void DiscardWindow(HWND window) noexcept;

/// What the windows of all controls and pages share: their classes, and a parent until the host supplies one.
class FrameWindows {
public:
    FrameWindows() = default;
    FrameWindows(const FrameWindows&) = delete;
    FrameWindows& operator=(const FrameWindows&) = delete;
    ~FrameWindows();

    /// Registers a class for this module, unless that has been done; raises `EOutOfResources` when it cannot.
    void Register(WNDCLASSA windowClass);

    /// A hidden window, which is made again when somebody has destroyed it. Null when it cannot be made. Each thread
    /// has its own, since a child of another thread's window waits for that thread and is destroyed when it ends.
    HWND DefaultParentWindow() noexcept;

    /// The frame whose window is being made and has not had its first message yet.
    TOcxFrame* CreatingFrame = nullptr;

private:
    HWND CreateDefaultParentWindow();
    void ForgetDestroyedParents();

    std::vector<const char*> m_classNames;
    std::map<DWORD, HWND> m_defaultParents;  ///< by thread
};

}  // namespace lingotrove
