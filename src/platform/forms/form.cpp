#include "platform/forms/form.h"

#include <array>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/event.h"
#include "platform/base/scope.h"
#include "platform/forms/application.h"
#include "platform/forms/dialog_keyboard.h"
#include "platform/forms/menus.h"
#include "platform/forms/task_modal.h"

namespace lingotrove {
namespace {

/// By border style.
constexpr std::array<DWORD, 4> kFrameStyles{
    WS_POPUP,
    WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    WS_OVERLAPPEDWINDOW,
    WS_CAPTION | WS_SYSMENU,
};

void SetOwnerWindow(HWND window, HWND owner) {
    ::SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

}  // namespace

TCustomForm::TCustomForm() {
    Hide();
    SetSize(320, 240);
}

TCustomForm::~TCustomForm() {
    Retire();
    DestroyHandle();
    DestroyComponents();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    ChangeFrame(m_borderStyle, style);
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    ChangeFrame(m_formStyle, style);
}

void TCustomForm::SetParentWindow(HWND window) {
    ChangeFrame(m_parentWindow, window);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    const RECT client = ClientRect();
    WindowDestroying();
    m_menu = menu;
    if (HandleAllocated()) {
        WindowCreated();
    }
    SetClientSize(client.right, client.bottom);
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || m_modal || m_parentWindow) {
        throw EInvalidOperation("Cannot make a visible window modal");
    }
    const Weak<TCustomForm> self = this;
    const TCursor cursor = Screen().Cursor();
    ::ReleaseCapture();

    // The form is hidden only after the others are enabled again, or Windows would activate another program.
    const ScopeExit end([&] {
        Screen().SetCursor(cursor);
        if (self) {
            EndModal();
        }
    });
    const TaskModalScope others;
    SetOwnerWindow(Handle(), others.ActiveWindow());
    Screen().SetCursor(crDefault);
    m_modal = true;
    ModalResult = mrNone;
    Show();

    Application().RunUntil([&] { return !self || !HandleAllocated() || !Visible() || ModalResult != mrNone; });
    return self && ModalResult != mrNone ? ModalResult : mrCancel;
}

void TCustomForm::Close() {
    if (m_modal) {
        ModalResult = mrCancel;
    } else {
        Hide();
    }
}

void TCustomForm::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    MakeContainer(params);
    if (m_parentWindow || Parent()) {
        params.WndParent = m_parentWindow;
        return;
    }
    params.Style = (params.Style & ~WS_CHILD) | kFrameStyles.at(m_borderStyle);
    params.ExStyle |= m_borderStyle == bsDialog ? WS_EX_DLGMODALFRAME : 0;
    params.ExStyle |= m_formStyle == fsStayOnTop ? WS_EX_TOPMOST : 0;
    params.HasMenu = static_cast<bool>(m_menu);
    params.DefaultPosition = Position == poDefaultPosOnly;
}

void TCustomForm::WindowCreated() {
    if (m_menu) {
        m_menu->AttachTo(Handle());
    }
}

void TCustomForm::WindowDestroying() {
    // A window would take its menu with it.
    if (m_menu) {
        m_menu->AttachTo(nullptr);
    }
}

LRESULT TCustomForm::WndProc(const TMessage& message) {
    switch (message.Id) {
    case WM_ACTIVATE:
        return Activate(message);
    case WM_SETFOCUS:
        PassFocusOn();
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_HELP:
        if (HelpContext != 0) {
            Application().HelpContext(HelpContext);
            return TRUE;
        }
        // The host's window knows nothing of this form, and would show a topic of its own.
        if (m_modal) {
            return TRUE;
        }
        break;
    }
    return TCustomControl::WndProc(message);
}

void TCustomForm::VisibleChanged() {
    const bool appearsOnScreen = Visible() && !m_parentWindow && !Parent();
    if (appearsOnScreen && Position == poScreenCenter) {
        SetBounds({(Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2, Width(), Height()});
    }
    if (Visible()) {
        Handle();
    }
    TCustomControl::VisibleChanged();
    if (appearsOnScreen) {
        ::BringWindowToTop(Handle());
    }
}

template <typename Value>
void TCustomForm::ChangeFrame(Value& field, Value value) {
    // A parent window that was destroyed may come back under the same handle.
    if (field == value && HandleAllocated()) {
        return;
    }
    const RECT client = ClientRect();
    const bool needsWindow = HandleAllocated() || Visible();
    DestroyHandle();
    field = value;
    SetClientSize(client.right, client.bottom);
    if (needsWindow) {
        Handle();
    }
}

void TCustomForm::EndModal() {
    m_modal = false;
    Hide();
    if (HandleAllocated()) {
        SetOwnerWindow(Handle(), nullptr);
    }
}

LRESULT TCustomForm::Activate(const TMessage& message) {
    if (LOWORD(message.WParam) == WA_INACTIVE) {
        RememberFocus();
        return 0;
    }
    const Weak<TCustomForm> self = this;
    TCustomControl::WndProc(message);
    if (self) {
        Fire(OnActivate, *this);
    }
    return 0;
}

void TCustomForm::RememberFocus() {
    for (HWND window = ::GetFocus(); ::IsChild(Handle(), window); window = ::GetParent(window)) {
        if (TWinControl* control = FromHandle(window)) {
            ActiveControl = control;
            return;
        }
    }
}

void TCustomForm::PassFocusOn() {
    if (ActiveControl && ActiveControl->CanFocus()) {
        ActiveControl->SetFocus();
    } else if (const std::vector<TWinControl*> stops = DialogKeyboard::TabStops(*this); !stops.empty()) {
        DialogKeyboard::Focus(*stops.front());
    }
}

}  // namespace lingotrove
