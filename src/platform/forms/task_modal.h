#pragma once

#include <windows.h>

#include <vector>

namespace lingotrove {

/// Disables the thread's top-level windows, all but `dialog`, for as long as it lives. Then the window that was active
/// is active again, with the focus where it was.
class [[nodiscard]] TaskModalScope {
public:
    explicit TaskModalScope(HWND dialog = nullptr);
    TaskModalScope(const TaskModalScope&) = delete;
    TaskModalScope& operator=(const TaskModalScope&) = delete;
    ~TaskModalScope();

private:
    HWND m_active = ::GetActiveWindow();
    HWND m_focus = ::GetFocus();
    std::vector<HWND> m_disabled;
};

}  // namespace lingotrove
