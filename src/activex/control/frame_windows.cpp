#include "activex/control/frame_windows.h"

#include "platform/base/errors.h"
#include "platform/base/guard.h"
#include "platform/base/module.h"

namespace lingotrove {

FrameWindows::~FrameWindows() {
    m_defaultParent.reset();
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
    if (!::IsWindow(m_defaultParent.get())) {
        m_defaultParent.reset();
        Guard([&] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = &::DefWindowProcA;
            windowClass.lpszClassName = "_ZoltaDefParentWnd";
            Register(windowClass);
            m_defaultParent.reset(::CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr,
                                                    nullptr, ThisModule(), nullptr));
        });
    }
    return m_defaultParent.get();
}

}  // namespace lingotrove
