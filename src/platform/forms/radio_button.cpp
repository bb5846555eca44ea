#include "platform/forms/radio_button.h"

#include <vector>

namespace lingotrove {

void TRadioButton::CreateParams(TCreateParams& params) const {
    TCheckableButton::CreateParams(params);
    params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CheckedChanged() {
    if (!Checked()) {
        return;
    }
    for (TRadioButton* button : Parent() ? Parent()->ControlsOf<TRadioButton>() : std::vector{this}) {
        button->SetChecked(button == this);
        button->SetTabStop(button == this);
    }
    TCheckableButton::CheckedChanged();
}

}  // namespace lingotrove
