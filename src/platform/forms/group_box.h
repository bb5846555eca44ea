#pragma once

#include <string_view>

#include "platform/forms/win_control.h"

namespace lingotrove {

class TGroupBox : public TWinControl {
public:
    std::string_view ClassName() const override { return "TGroupBox"; }
    const PropertyTable& Properties() const override { return CaptionedProperties(); }

protected:
    void CreateParams(TCreateParams& params) const override;
    LRESULT WndProc(const TMessage& message) override;
    void TextChanged() override;
};

}  // namespace lingotrove
