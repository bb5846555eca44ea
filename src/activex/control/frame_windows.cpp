#include "activex/control/frame_windows.h"

#include "platform/base/errors.h"
#include "platform/base/guard.h"
#include "platform/base/module.h"

namespace lingotrove {

void DiscardWindow(HWND window) noexcept {
    if (!::DestroyWindow(window)) {
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&::DefWindowProcA));
        ::PostMessageA(window, WM_CLOSE, 0, 0);
    }
}

FrameWindows::~FrameWindows() {
    ForgetDestroyedParents();
    for (const auto& [thread, window] : m_defaultParents) {
        DiscardWindow(window);
    }
    // Windows would keep the classes, and their procedures, beyond the end of the module.
    for (const char* name : m_classNames) {
        ::UnregisterClassA(name, ThisModule());
    }
}

void FrameWindows::Register(WNDCLASSA windowClass) {
    WNDCLASSA known{};
    if (::GetClassInfoA(ThisModule(), windowClass.lpszClassName, &known)) {
        return;
    }
    windowClass.hInstance = ThisModule();
    if (!::RegisterClassA(&windowClass)) {
        throw EOutOfResources("Failed to register a window class. Out of resources");
    }
    m_classNames.push_back(windowClass.lpszClassName);
}

HWND FrameWindows::DefaultParentWindow() noexcept {
    return Guard(nullptr, [&] {
        ForgetDestroyedParents();
        HWND& window = m_defaultParents[::GetCurrentThreadId()];
        if (!window) {
            window = CreateDefaultParentWindow();
        }
        return window;
    });
}

HWND FrameWindows::CreateDefaultParentWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &::DefWindowProcA;
    windowClass.lpszClassName = "_ZoltaDefParentWnd";
    Register(windowClass);
    return ::CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, ThisModule(),
                             nullptr);
}

void FrameWindows::ForgetDestroyedParents() {
    std::erase_if(m_defaultParents, [](const auto& parent) {
        const auto [thread, window] = parent;
        return ::GetWindowThreadProcessId(window, nullptr) != thread;
    });
}

}  // namespace lingotrove
