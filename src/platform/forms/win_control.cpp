#include "platform/forms/win_control.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

#include "platform/base/errors.h"
#include "platform/base/module.h"
#include "platform/base/process_wide.h"
#include "platform/base/scope.h"
#include "platform/base/window_info.h"
#include "platform/forms/tooltip.h"
#include "platform/forms/window_class.h"

namespace lingotrove {

TWinControl::~TWinControl() {
    Retire();
    DestroyHandle();
    for (TControl* control : m_controls) {
        control->m_parent = nullptr;
    }
}

TWinControl& TWinControl::Root() {
    return Parent() ? Parent()->Root() : *this;
}

HWND TWinControl::Handle() {
    if (!m_handle && Parent()) {
        Parent()->Handle();
    }
    if (!m_handle) {
        CreateHandle();
    }
    return m_handle;
}

void TWinControl::DestroyHandle() {
    if (FromHandle(m_handle) == this) {
        ::DestroyWindow(m_handle);
    }
    // Another thread's window cannot be destroyed, but must not call in again.
    Detach();
}

void TWinControl::RecreateWnd() {
    if (!m_handle) {
        return;
    }
    HWND above = Parent() ? ::GetWindow(m_handle, GW_HWNDPREV) : nullptr;
    const bool focused = ::GetFocus() == m_handle;
    DestroyHandle();
    ::SetWindowPos(Handle(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (focused) {
        SetFocus();
    }
}

void TWinControl::ChangeStyle(int index, DWORD mask, DWORD bits) {
    if (m_handle && ChangeWindowStyle(m_handle, index, mask, bits)) {
        Invalidate();
    }
}

RECT TWinControl::ClientRect() const {
    RECT client{};
    if (m_handle) {
        ::GetClientRect(m_handle, &client);
        return client;
    }
    TCreateParams params;
    CreateParams(params);
    RECT frame{};
    ::AdjustWindowRectEx(&frame, params.Style, params.HasMenu, params.ExStyle);
    return {0, 0, Width() - (frame.right - frame.left), Height() - (frame.bottom - frame.top)};
}

void TWinControl::Invalidate() {
    if (m_handle) {
        ::InvalidateRect(m_handle, nullptr, TRUE);
    }
}

void TWinControl::Repaint() {
    if (m_handle) {
        ::RedrawWindow(m_handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void TWinControl::PaintTo(HDC context, int x, int y) {
    Handle();
    const int state = ::SaveDC(context);
    const ScopeExit restore([&] { ::RestoreDC(context, state); });
    ::OffsetWindowOrgEx(context, -std::max(x, -INT_MAX), -std::max(y, -INT_MAX), nullptr);
    ::IntersectClipRect(context, 0, 0, ClientWidth(), ClientHeight());
    Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(context));
    Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context), PRF_CLIENT);
    for (TWinControl* child : ControlsOf<TWinControl>()) {
        if (child->Visible()) {
            child->PaintTo(context, child->Left(), child->Top());
        }
    }
}

bool TWinControl::CanFocus() const {
    return !Parent() || (Visible() && Enabled() && Parent()->CanFocus());
}

void TWinControl::SetFocus() {
    ::SetFocus(Handle());
}

void TWinControl::SetTabStop(bool tabStop) {
    m_tabStop = tabStop;
    ChangeStyle(GWL_STYLE, WS_TABSTOP, tabStop ? WS_TABSTOP : 0);
}

void TWinControl::CreateParams(TCreateParams& params) const {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | (m_tabStop ? WS_TABSTOP : 0) | (Enabled() ? 0 : WS_DISABLED);
}

void TWinControl::PushText() {
    const ScopedValue pushing(m_pushingText, true);
    Send(WM_SETTEXT, 0, Text().c_str());
}

bool TWinControl::PullText() {
    if (!m_handle || m_pushingText) {
        return false;
    }
    std::string text(static_cast<std::size_t>(Send(WM_GETTEXTLENGTH)), '\0');
    text.resize(static_cast<std::size_t>(Send(WM_GETTEXT, text.size() + 1, text.data())));
    return std::exchange(m_text, text) != text;
}

void TWinControl::ParentChanged() {
    if (Parent() && Parent()->HandleAllocated()) {
        Handle();
    }
}

void TWinControl::BoundsChanged() {
    if (m_handle) {
        const TBounds bounds = WindowBounds();
        ::SetWindowPos(m_handle, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        ReadBounds();
    }
    ResizeControls();
}

void TWinControl::HintChanged() {
    m_tooltip.reset();
    if (m_handle && ShowHint() && !Hint().empty()) {
        m_tooltip = CreateTooltip(m_handle, Hint());
    }
}

void TWinControl::VisibleChanged() {
    if (m_handle) {
        ::ShowWindow(m_handle, Visible() ? SW_SHOWNA : SW_HIDE);
    }
}

void TWinControl::EnabledChanged() {
    if (!m_handle) {
        return;
    }
    // A disabled window that kept the focus would leave the keyboard dead.
    if (!Enabled() && Parent() && ::GetFocus() == m_handle) {
        Root().SetFocus();
    }
    ::EnableWindow(m_handle, Enabled());
}

void TWinControl::FontChanged() {
    if (m_handle) {
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
        Invalidate();
    }
    for (TControl* control : m_controls) {
        control->FollowParentFont();
    }
}

void TWinControl::ScaleContents(int multiplier, int divisor) {
    for (TControl* control : m_controls) {
        control->SetBounds({::MulDiv(control->Left(), multiplier, divisor),
                            ::MulDiv(control->Top(), multiplier, divisor), control->Width(), control->Height()});
        control->ScaleBy(multiplier, divisor);
    }
}

void TWinControl::Place(TControl& control, const ControlLayout& layout) {
    control.Name = layout.Name;
    control.SetText(layout.Text);
    control.SetParent(this);
    const TBounds& place = layout.Bounds;
    control.SetBounds(place.Width > 0 ? place : TBounds{place.Left, place.Top, control.Width(), control.Height()});
    control.ParentResized();
}

void TWinControl::ResizeControls() {
    for (TControl* control : m_controls) {
        control->ParentResized();
    }
}

void TWinControl::CreateHandle() {
    TCreateParams params;
    CreateParams(params);
    HWND parent = Parent() ? Parent()->m_handle : params.WndParent;
    if ((params.Style & WS_CHILD) && !parent) {
        throw EInvalidOperation("Control '" + Name + "' has no parent window");
    }

    TBounds bounds = WindowBounds();
    if (params.DefaultPosition) {
        bounds.Left = bounds.Top = CW_USEDEFAULT;
    }
    ::InitCommonControls();
    const char* windowClass = params.WindowClass ? params.WindowClass : ProcessWide<PlainWindowClass>::Get().Name();
    HWND window = ::CreateWindowExA(params.ExStyle, windowClass, "", params.Style, bounds.Left, bounds.Top,
                                    bounds.Width, bounds.Height, parent, nullptr, ThisModule(), nullptr);
    if (!window || !Attach(window)) {
        throw EOutOfResources("Failed to create a window. Out of resources");
    }

    Send(WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()));
    // An edit refuses to be created with a long text.
    PushText();
    WindowCreated();
    ReadBounds();
    HintChanged();
    ResizeControls();
    for (TWinControl* child : ControlsOf<TWinControl>()) {
        child->Handle();
    }
    if (Visible()) {
        ::ShowWindow(m_handle, SW_SHOWNA);
    }
}

void TWinControl::ReadBounds() {
    RECT bounds{};
    if (::IsIconic(m_handle) || !::GetWindowRect(m_handle, &bounds)) {
        return;
    }
    if (::GetWindowLongA(m_handle, GWL_STYLE) & WS_CHILD) {
        ::MapWindowPoints(HWND_DESKTOP, ::GetParent(m_handle), reinterpret_cast<POINT*>(&bounds), 2);
    }
    m_bounds = {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace lingotrove
