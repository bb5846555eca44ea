#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms/win_control.h"

namespace lingotrove {

enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };

/// Holds other controls, and shows its caption in the middle.
class TPanel : public TCustomControl {
public:
    std::string_view ClassName() const override { return "TPanel"; }
    const PropertyTable& Properties() const override { return CaptionedProperties(); }

    void SetBevels(TPanelBevel outer, TPanelBevel inner = bvNone);

protected:
    void CreateParams(TCreateParams& params) const override;
    void Paint(TCanvas& canvas) override;

private:
    TPanelBevel m_outer = bvRaised;
    TPanelBevel m_inner = bvNone;
};

}  // namespace lingotrove
