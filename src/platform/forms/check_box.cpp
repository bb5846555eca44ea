#include "platform/forms/check_box.h"

namespace lingotrove {

void TCheckableButton::SetChecked(bool checked) {
    if (checked != m_checked) {
        m_checked = checked;
        Send(BM_SETCHECK, checked);
        CheckedChanged();
    }
}

void TCheckableButton::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    ChangeStyle(GWL_STYLE, BS_LEFTTEXT, AlignmentStyle());
}

void TCheckableButton::CheckedChanged() {
    TButtonControl::Click();
}

void TCheckableButton::CreateParams(TCreateParams& params) const {
    TButtonControl::CreateParams(params);
    params.Style |= AlignmentStyle();
}

void TCheckableButton::WindowCreated() {
    Send(BM_SETCHECK, m_checked);
}

bool TCheckableButton::Accelerate() {
    // A radio button clicks itself when it gets the focus.
    const Weak<TCheckableButton> self = this;
    SetFocus();
    return !self || TButtonControl::Accelerate();
}

void TCustomCheckBox::CreateParams(TCreateParams& params) const {
    TCheckableButton::CreateParams(params);
    params.Style |= BS_CHECKBOX;
}

}  // namespace lingotrove
