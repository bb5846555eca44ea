#include "platform/forms/window_class.h"

#include <windows.h>

#include "platform/base/module.h"

namespace lingotrove {
namespace {

constexpr const char* kClassName = "LingotroveWindow";

}  // namespace

PlainWindowClass::~PlainWindowClass() {
    if (m_registered) {
        ::UnregisterClassA(kClassName, ThisModule());
    }
}

const char* PlainWindowClass::Name() {
    if (!m_registered) {
        // A control takes its window over once it is made, just as it does with one of the system's classes.
        WNDCLASSA description{};
        description.lpfnWndProc = ::DefWindowProcA;
        description.hInstance = ThisModule();
        description.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        description.lpszClassName = kClassName;
        m_registered = ::RegisterClassA(&description) || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    return kClassName;
}

}  // namespace lingotrove
