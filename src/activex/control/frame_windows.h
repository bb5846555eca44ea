#pragma once

#include <windows.h>

#include <vector>

#include "platform/base/handles.h"

namespace lingotrove {

class TOcxFrame;

/// What the windows of all controls and pages share: their classes, and a parent until the host supplies one.
class FrameWindows {
public:
    FrameWindows() = default;
    FrameWindows(const FrameWindows&) = delete;
    FrameWindows& operator=(const FrameWindows&) = delete;
    ~FrameWindows();

    /// Registers a class for this module, unless that has been done; raises `EOutOfResources` when it cannot.
    void Register(WNDCLASSA windowClass);

    /// A hidden window, which is made again when somebody has destroyed it. Null when it cannot be made.
    HWND DefaultParentWindow() noexcept;

    /// The frame whose window is being made and has not had its first message yet.
    TOcxFrame* CreatingFrame = nullptr;

private:
    std::vector<const char*> m_classNames;
    UniqueWindow m_defaultParent;
};

}  // namespace lingotrove
