#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "platform/forms/win_control.h"

namespace lingotrove {

class TMainMenu;

enum TModalResult : std::uint8_t {
    mrNone,
    mrOk,
    mrCancel,
    mrAbort,
    mrRetry,
    mrIgnore,
    mrYes,
    mrNo,
    mrAll,
    mrNoToAll,
    mrYesToAll,
};

enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog };
enum TFormStyle : std::uint8_t { fsNormal, fsStayOnTop };
enum TPosition : std::uint8_t { poDesigned, poDefaultPosOnly, poScreenCenter };

/// A top-level window, or the child of a window that is not ours. It starts hidden. Tab, Enter, Esc and accelerators
/// work in whichever message loop delivers them.
class TCustomForm : public TCustomControl {
public:
    TCustomForm();
    ~TCustomForm() override;

    std::string_view ClassName() const override { return "TCustomForm"; }
    const PropertyTable& Properties() const override { return CaptionedProperties(); }

    /// These four keep the size of the client area.
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    void SetFormStyle(TFormStyle style);
    void SetMenu(TMainMenu* menu);

    /// Makes the form a child without border or caption of any window, or with null a top-level window again.
    void SetParentWindow(HWND window);
    HWND ParentWindow() const { return m_parentWindow; }

    /// Shows the form, with the thread's other windows disabled, until `ModalResult` is set. A form that is closed or
    /// destroyed, or whose host quits, gives `mrCancel`.
    TModalResult ShowModal();

    /// Cancels a modal form and hides any other.
    void Close();

    /// Where the form appears. Only `poDesigned` goes by `Left` and `Top`.
    TPosition Position = poDesigned;
    TModalResult ModalResult = mrNone;
    int HelpContext = 0;

    /// Gets the focus when the form does; without one, the first tab stop gets it.
    Weak<TWinControl> ActiveControl;

    TNotifyEvent OnActivate;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WindowDestroying() override;
    LRESULT WndProc(const TMessage& message) override;
    void VisibleChanged() override;

private:
    template <typename Value>
    void ChangeFrame(Value& field, Value value);
    void EndModal();
    LRESULT Activate(const TMessage& message);
    void RememberFocus();
    void PassFocusOn();

    Weak<TMainMenu> m_menu;
    HWND m_parentWindow = nullptr;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TFormStyle m_formStyle = fsNormal;
    bool m_modal = false;
};

class TForm : public TCustomForm {
public:
    std::string_view ClassName() const override { return "TForm"; }

    /// Marks a form whose size does not follow its contents, and which therefore must not be scaled.
    bool AutoScroll = false;
};

}  // namespace lingotrove
