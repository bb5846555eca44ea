#include "activex/control/frame.h"

#include <utility>

#include "activex/control/control_interfaces.h"
#include "activex/control/frame_form.h"
#include "activex/control/frame_windows.h"
#include "platform/base/module.h"
#include "platform/base/process_wide.h"
#include "platform/base/scope.h"
#include "platform/base/window_info.h"

namespace lingotrove {
namespace {

constexpr char kClassName[] = "_OCX_TOCXFrameWrapper";

/// The window's own word that points to its frame.
constexpr int kFrameWord = 0;

TOcxFrame* FrameOf(HWND window) {
    return reinterpret_cast<TOcxFrame*>(::GetWindowLongPtrA(window, kFrameWord));
}

}  // namespace

TBounds BoundsOf(const RECT& rect) {
    // Unsigned, so that the extremes of a host's rectangle wrap round instead of overflowing.
    const auto distance = [](ULONG from, ULONG to) { return static_cast<int>(to - from); };
    return {rect.left, rect.top, distance(rect.left, rect.right), distance(rect.top, rect.bottom)};
}

TOcxFrame::TOcxFrame(TOcxControl& control) : m_control(control) {}

TOcxFrame::~TOcxFrame() = default;

void TOcxFrame::Destroy() noexcept {
    m_form.reset();
    if (Handle()) {
        DiscardWindow(m_handle);
    }
}

HWND TOcxFrame::Handle() const {
    // A window that ends with its thread gets no last message, and its handle may go to somebody else's.
    return FrameOf(m_handle) == this ? m_handle : nullptr;
}

void TOcxFrame::HandleNeeded() {
    if (!Handle()) {
        SetParentWindow(nullptr);
    }
}

void TOcxFrame::SetParentWindow(HWND parent) {
    if (!parent) {
        parent = ProcessWide<FrameWindows>::Get().DefaultParentWindow();
    }
    if (Handle()) {
        ::SetParent(m_handle, parent);
        return;
    }
    CreateHandle(parent);
    if (m_form) {
        m_form->SetParentWindow(m_handle);
        m_form->Handle();
    }
}

void TOcxFrame::CreateHandle(HWND parent) {
    FrameWindows& windows = ProcessWide<FrameWindows>::Get();
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &lpfnFrameWindowProc;
    windowClass.cbWndExtra = sizeof(TOcxFrame*);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    windows.Register(windowClass);

    const ScopedValue creating(windows.CreatingFrame, this);
    const DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (parent ? WS_CHILD : 0);
    if (!::CreateWindowExA(0, kClassName, "", style, m_bounds.Left, m_bounds.Top, m_bounds.Width, m_bounds.Height,
                           parent, nullptr, ThisModule(), this)) {
        throw EOutOfResources("Failed to create a window. Out of resources");
    }
    UpdateBounds();
}

TOcxFrameForm& TOcxFrame::CreateFrameForm() {
    m_form = std::make_unique<TOcxFrameForm>(m_control, m_handle);
    return *m_form;
}

void TOcxFrame::ShowFrame(bool visible) const {
    if (Handle() && m_form && (m_form->Designing || !m_form->IsInvisibleAtRunTime())) {
        ::ShowWindow(m_handle, visible ? SW_SHOW : SW_HIDE);
    }
}

void TOcxFrame::SetFocus() const {
    if (Handle()) {
        ::SetFocus(m_handle);
    }
}

void TOcxFrame::SetBoundsRect(const RECT& rect) {
    const TBounds bounds = BoundsOf(rect);
    if (bounds == m_bounds) {
        return;
    }
    if (Handle() && !::IsIconic(m_handle)) {
        // The bounds that Windows grants are read back when it reports the change.
        ::SetWindowPos(m_handle, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    m_bounds = bounds;
    if (Handle()) {
        WINDOWPLACEMENT placement = PlacementOf(m_handle);
        placement.rcNormalPosition = rect;
        ::SetWindowPlacement(m_handle, &placement);
    }
}

void TOcxFrame::UpdateBounds() {
    RECT rect{};
    if (::IsIconic(m_handle)) {
        rect = PlacementOf(m_handle).rcNormalPosition;
    } else {
        ::GetWindowRect(m_handle, &rect);
        ::MapWindowPoints(HWND_DESKTOP, ::GetParent(m_handle), reinterpret_cast<POINT*>(&rect), 2);
    }
    m_bounds = BoundsOf(rect);
}

LRESULT CALLBACK lpfnFrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    TOcxFrame* frame = FrameOf(window);
    if (auto* const windows = ProcessWide<FrameWindows>::TryGet(); !frame && windows && windows->CreatingFrame) {
        frame = std::exchange(windows->CreatingFrame, nullptr);
        frame->SetHandle(window);
    }
    if (!frame) {
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, kFrameWord, 0);
    }
    const ComPtr<IUnknown> alive(&frame->m_control);
    return Guard(0, [&] { return frame->FilterMessage(window, {message, wParam, lParam}); });
}

void TOcxFrame::SetHandle(HWND window) {
    m_handle = window;
    ::SetWindowLongPtrA(window, kFrameWord, reinterpret_cast<LONG_PTR>(this));
}

/// A container with a simple frame site sees every message before and after the frame, and may keep it for itself.
LRESULT TOcxFrame::FilterMessage(HWND window, const TMessage& message) {
    const auto [id, wParam, lParam] = message;
    LRESULT result = 0;
    DWORD cookie = 0;
    if (const auto site = m_control.Sites.SimpleFrameSite;
        site && site->PreMessageFilter(window, id, wParam, lParam, &result, &cookie) == S_FALSE) {
        return result;
    }
    result = WndProc(window, message);
    if (const auto site = m_control.Sites.SimpleFrameSite) {
        site->PostMessageFilter(window, id, wParam, lParam, &result, cookie);
    }
    return result;
}

LRESULT TOcxFrame::WndProc(HWND window, const TMessage& message) {
    if (message.Id == WM_ERASEBKGND) {
        RECT client{};
        ::GetClientRect(window, &client);
        ::FillRect(reinterpret_cast<HDC>(message.WParam), &client, ::GetSysColorBrush(COLOR_WINDOW));
        return 0;
    }
    if (message.Id == WM_WINDOWPOSCHANGED) {
        UpdateBounds();
        if (m_form) {
            m_form->SetBounds({0, 0, m_bounds.Width, m_bounds.Height});
        }
    }
    const LRESULT result = ::DefWindowProcA(window, message.Id, message.WParam, message.LParam);
    if (message.Id == WM_SETFOCUS || message.Id == WM_KILLFOCUS) {
        if (const auto site = m_control.Sites.ControlSite; site && m_control.Interfaces().Activation.InPlaceActive()) {
            site->OnFocus(message.Id == WM_SETFOCUS);
        }
    }
    return result;
}

}  // namespace lingotrove
