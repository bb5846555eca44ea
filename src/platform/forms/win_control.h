#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/handles.h"
#include "platform/forms/control.h"

namespace lingotrove {

class TCanvas;

/// Asks a control to make its window anew.
inline constexpr UINT CM_RECREATEWND = 0xB033;

struct TMessage {
    UINT Id = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};

struct TCreateParams {
    const char* WindowClass = nullptr;  ///< one of the system's, or null for a plain window
    DWORD Style = 0;
    DWORD ExStyle = 0;
    HWND WndParent = nullptr;  ///< for a control without a parent control
    bool HasMenu = false;
    bool DefaultPosition = false;
};

/// One line of a form's layout. Without a width, the control keeps the size that it gives itself.
struct ControlLayout {
    std::string_view Name;
    std::string_view Text;
    TBounds Bounds;
};

/// A control with a window. The window is made with the parent's, or when it is first asked for; the control keeps its
/// state when the window goes. What a window procedure raises goes to the application.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    std::string_view ClassName() const override { return "TWinControl"; }

    /// The control that a window belongs to, or null.
    static TWinControl* FromHandle(HWND window);

    /// Makes a child that the form owns. The order of the children is their tab order.
    template <typename T, typename... Arguments>
    T& Add(const ControlLayout& layout, Arguments&&... arguments) {
        T& control = Root().Create<T>(std::forward<Arguments>(arguments)...);
        Place(control, layout);
        return control;
    }

    const std::vector<TControl*>& Controls() const { return m_controls; }

    /// The children that are of one class.
    template <typename T>
    std::vector<T*> ControlsOf() const {
        std::vector<T*> found;
        for (TControl* control : m_controls) {
            if (auto* match = dynamic_cast<T*>(control)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The outermost parent, which is the form; the control itself when it has none.
    TWinControl& Root();

    /// Makes the window when there is none; raises when it cannot.
    HWND Handle();
    bool HandleAllocated() const { return m_handle != nullptr; }
    void DestroyHandle();

    /// Makes the window anew, if there is one.
    void RecreateWnd();

    /// Replaces the bits of `mask` in `GWL_STYLE` or `GWL_EXSTYLE` of the present window, if there is one.
    void ChangeStyle(int index, DWORD mask, DWORD bits);

    /// Whether the window has been given the right-to-left reading order.
    bool IsRightToLeft() const { return m_handle && (::GetWindowLongA(m_handle, GWL_EXSTYLE) & WS_EX_RTLREADING); }

    RECT ClientRect() const override;
    void Invalidate() override;
    void Repaint();

    /// Paints the client area with the children into a device context, whether or not the window is showing.
    void PaintTo(HDC context, int x, int y);

    /// Visible and enabled, as are the parents below the form.
    bool CanFocus() const;
    void SetFocus();

    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);

    TNotifyEvent OnDblClick;

protected:
    virtual void CreateParams(TCreateParams& params) const;

    /// Adds what a window that holds controls needs, also for a host's dialog to tab through it.
    static void MakeContainer(TCreateParams& params) {
        params.Style |= WS_CLIPCHILDREN;
        params.ExStyle |= WS_EX_CONTROLPARENT;
    }

    /// Fill a new window, and save what only the window knows before it goes.
    virtual void WindowCreated() {}
    virtual void WindowDestroying() {}

    /// An event handler may destroy the control, so nothing touches it after an event or a call of the base.
    virtual LRESULT WndProc(const TMessage& message);

    /// What the window tells its parent comes back here.
    virtual void Command(UINT /*code*/) {}
    virtual LRESULT Notify(NMHDR& /*header*/) { return 0; }
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}

    /// Whether the focused control needs Enter or Esc for itself.
    virtual bool WantsKey(WPARAM /*key*/) const { return false; }

    /// Enter or Esc was pressed on the form, or the letter that the caption marks. Tell whether the control acted.
    virtual bool DialogKey(WPARAM /*key*/) { return false; }
    virtual bool Accelerate() { return false; }

    /// A child has come or gone.
    virtual void ControlsChanged() {}

    /// The window's rectangle, where that is more than the control's.
    virtual TBounds WindowBounds() const { return Bounds(); }

    /// Sends a message to the window. Without a window it does nothing and gives 0.
    template <typename LParam = LPARAM>
    LRESULT Send(UINT message, WPARAM wParam = 0, LParam lParam = 0) const {
        return m_handle ? ::SendMessageA(m_handle, message, wParam, ToLParam(lParam)) : 0;
    }

    /// Gives the window the control's text, and takes over a text that the window got in another way. The latter
    /// tells whether there was a new one.
    void PushText();
    bool PullText();

    void ParentChanging() override { DestroyHandle(); }
    void ParentChanged() override;
    void BoundsChanged() override;
    void TextChanged() override { PushText(); }
    void HintChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;
    void ScaleContents(int multiplier, int divisor) override;

private:
    friend class TControl;
    friend class DialogKeyboard;

    static LPARAM ToLParam(LPARAM value) { return value; }
    static LPARAM ToLParam(const void* pointer) { return reinterpret_cast<LPARAM>(pointer); }
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    void Place(TControl& control, const ControlLayout& layout);
    void ResizeControls();
    void CreateHandle();
    bool Attach(HWND window);
    void Detach();
    void ReadBounds();
    bool ShowOwnCursor() const;
    static std::optional<LRESULT> Reflect(const TMessage& message);

    std::vector<TControl*> m_controls;
    HWND m_handle = nullptr;
    WNDPROC m_defaultProcedure = nullptr;
    UniqueWindow m_tooltip;
    bool m_tabStop = false;
    bool m_pushingText = false;
};

/// A windowed control that paints itself, on a background of its colour.
class TCustomControl : public TWinControl {
public:
    std::string_view ClassName() const override { return "TCustomControl"; }

protected:
    virtual void Paint(TCanvas& /*canvas*/) {}

    LRESULT WndProc(const TMessage& message) override;
    void TextChanged() override;

private:
    void PaintInto(HDC context);
};

}  // namespace lingotrove
