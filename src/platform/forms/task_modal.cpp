#include "platform/forms/task_modal.h"

#include "platform/base/guard.h"

namespace lingotrove {
namespace {

BOOL CALLBACK CollectUsable(HWND window, LPARAM list) noexcept {
    return Guard([&] {
        if (::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
    });
}

}  // namespace

TaskModalScope::TaskModalScope() {
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectUsable, reinterpret_cast<LPARAM>(&m_disabled));
    for (HWND window : m_disabled) {
        ::EnableWindow(window, FALSE);
    }
}

TaskModalScope::~TaskModalScope() {
    for (HWND window : m_disabled) {
        ::EnableWindow(window, TRUE);
    }
    if (::IsWindow(m_active)) {
        ::SetActiveWindow(m_active);
    }
    if (::IsWindow(m_focus)) {
        ::SetFocus(m_focus);
    }
}

}  // namespace lingotrove
