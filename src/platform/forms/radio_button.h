#pragma once

#include <string_view>

#include "platform/forms/check_box.h"

namespace lingotrove {

/// Of the radio buttons of one parent, at most one is checked.
class TRadioButton : public TCheckableButton {
public:
    std::string_view ClassName() const override { return "TRadioButton"; }

    void Click() override { SetChecked(true); }

protected:
    void CreateParams(TCreateParams& params) const override;
    void CheckedChanged() override;
};

}  // namespace lingotrove
