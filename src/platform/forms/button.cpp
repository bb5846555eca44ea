#include "platform/forms/button.h"

namespace lingotrove {

void TButtonControl::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.WindowClass = "BUTTON";
}

void TButtonControl::Command(UINT code) {
    if (code == BN_CLICKED) {
        Click();
    }
}

bool TButtonControl::Accelerate() {
    Click();
    return true;
}

void TButton::Click() {
    if (auto* form = dynamic_cast<TCustomForm*>(&Root()); form && ModalResult != mrNone) {
        form->ModalResult = ModalResult;
    }
    TButtonControl::Click();
}

void TButton::SetDefault(bool isDefault) {
    m_default = isDefault;
    MarkDefaultButton(Root(), ::GetFocus());
}

void TButton::CreateParams(TCreateParams& params) const {
    TButtonControl::CreateParams(params);
    params.Style |= m_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

LRESULT TButton::WndProc(const TMessage& message) {
    if (message.Id == WM_SETFOCUS || message.Id == WM_KILLFOCUS) {
        MarkDefaultButton(Root(), message.Id == WM_SETFOCUS ? Handle() : nullptr);
    }
    return TButtonControl::WndProc(message);
}

bool TButton::DialogKey(WPARAM key) {
    if (key == VK_ESCAPE ? !Cancel : !AnswersEnter(::GetFocus())) {
        return false;
    }
    Click();
    return true;
}

bool TButton::AnswersEnter(HWND focus) const {
    const auto* focused = dynamic_cast<const TButton*>(FromHandle(focus));
    return focused ? focused == this : m_default;
}

void TButton::MarkDefaultButton(TWinControl& parent, HWND focus) {
    for (TWinControl* child : parent.ControlsOf<TWinControl>()) {
        if (auto* button = dynamic_cast<TButton*>(child)) {
            button->ChangeStyle(GWL_STYLE, BS_TYPEMASK, button->AnswersEnter(focus) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        }
        MarkDefaultButton(*child, focus);
    }
}

}  // namespace lingotrove
