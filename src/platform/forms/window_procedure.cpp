#include <utility>

#include "platform/base/module.h"
#include "platform/forms/application.h"
#include "platform/forms/dialog_keyboard.h"
#include "platform/forms/win_control.h"

namespace lingotrove {
namespace {

/// The window property that leads to the control. A process can hold several copies of the library, so each has a
/// name of its own.
class ControlProperty {
public:
    ControlProperty() { ::wsprintfA(m_name, "Lingotrove%p", ThisModule()); }

    TWinControl* Get(HWND window) const { return static_cast<TWinControl*>(::GetPropA(window, m_name)); }
    bool Set(HWND window, TWinControl* control) const { return ::SetPropA(window, m_name, control); }
    void Remove(HWND window) const { ::RemovePropA(window, m_name); }

private:
    char m_name[32];
};

LRESULT UseColors(const TControl& control, HDC context) {
    const COLORREF background = ColorToRGB(control.Color());
    ::SetTextColor(context, ColorToRGB(control.Font().Color()));
    ::SetBkColor(context, background);
    ::SetDCBrushColor(context, background);
    return reinterpret_cast<LRESULT>(::GetStockObject(DC_BRUSH));
}

}  // namespace

TWinControl* TWinControl::FromHandle(HWND window) {
    const bool ofThisThread = window && ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
    return ofThisThread ? ControlProperty().Get(window) : nullptr;
}

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    TWinControl* control = ControlProperty().Get(window);
    if (!control) {
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        const WNDPROC procedure = control->m_defaultProcedure;
        control->Detach();
        return ::CallWindowProcA(procedure, window, message, wParam, lParam);
    }

    LRESULT result = 0;
    ReportFailure(control, [&] { result = control->WndProc({message, wParam, lParam}); });
    return result;
}

LRESULT TWinControl::WndProc(const TMessage& message) {
    if (DialogKeyboard::Handle(*this, message)) {
        return 0;
    }
    if (const std::optional<LRESULT> answer = Reflect(message)) {
        return *answer;
    }

    switch (message.Id) {
    case CM_RECREATEWND:
        RecreateWnd();
        return 0;
    case WM_DESTROY:
        m_tooltip.reset();
        WindowDestroying();
        break;
    case WM_WINDOWPOSCHANGED:
        ReadBounds();
        break;
    case WM_SIZE:
        ResizeControls();
        break;
    case WM_SETCURSOR:
        if (LOWORD(message.LParam) == HTCLIENT && ShowOwnCursor()) {
            return TRUE;
        }
        break;
    }
    return ::CallWindowProcA(m_defaultProcedure, m_handle, message.Id, message.WParam, message.LParam);
}

std::optional<LRESULT> TWinControl::Reflect(const TMessage& message) {
    switch (message.Id) {
    case WM_COMMAND:
        if (TWinControl* sender = FromHandle(reinterpret_cast<HWND>(message.LParam))) {
            sender->Command(HIWORD(message.WParam));
            return 0;
        }
        break;
    case WM_NOTIFY:
        if (auto* header = reinterpret_cast<NMHDR*>(message.LParam);
            TWinControl* sender = FromHandle(header->hwndFrom)) {
            return sender->Notify(*header);
        }
        break;
    case WM_DRAWITEM:
        if (auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam);
            TWinControl* sender = FromHandle(item->hwndItem)) {
            sender->DrawItem(*item);
            return TRUE;
        }
        break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        if (const TWinControl* sender = FromHandle(reinterpret_cast<HWND>(message.LParam))) {
            return UseColors(*sender, reinterpret_cast<HDC>(message.WParam));
        }
        break;
    }
    return std::nullopt;
}

bool TWinControl::ShowOwnCursor() const {
    const TCursor cursor = Screen().Cursor() != crDefault ? Screen().Cursor() : Cursor;
    if (cursor != crDefault) {
        ShowPointer(cursor);
    }
    return cursor != crDefault;
}

bool TWinControl::Attach(HWND window) {
    if (!ControlProperty().Set(window, this)) {
        ::DestroyWindow(window);
        return false;
    }
    m_handle = window;
    m_defaultProcedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
    return true;
}

void TWinControl::Detach() {
    m_tooltip.reset();
    HWND window = std::exchange(m_handle, nullptr);
    if (window && ControlProperty().Get(window) == this) {
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_defaultProcedure));
        ControlProperty().Remove(window);
    }
}

}  // namespace lingotrove
