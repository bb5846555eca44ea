#pragma once

#include <windows.h>

#include <vector>

namespace lingotrove {

/// Disables the top-level windows that the thread is showing, for as long as it lives. Then the window that was active
/// is active again, with the focus where it was.
class [[nodiscard]] TaskModalScope {
public:
    TaskModalScope();
    TaskModalScope(const TaskModalScope&) = delete;
    TaskModalScope& operator=(const TaskModalScope&) = delete;
    ~TaskModalScope();

    /// The window that was active, which is the one to own the dialog.
    HWND ActiveWindow() const { return m_active; }

private:
    HWND m_active = ::GetActiveWindow();
    HWND m_focus = ::GetFocus();
    std::vector<HWND> m_disabled;
};

}  // namespace lingotrove
