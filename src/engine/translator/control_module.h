#pragma once

#include "engine/translator/modules.h"

namespace lingotrove {

/// The module for our own widgets: the texts of grids, outlines, list views and tree views, the place of controls on
/// tab sheets, and the panels of status bars.
class TQoControlModule final : public TQoModule {
public:
    std::string_view ClassName() const override { return "TQoControlModule"; }

    bool TranslateComponent(TQoTranslator& translator, TComponent& component) override;
    bool FlipControl(TQoTranslator& translator, TControl& control, TQoBidirectionalState& state) override;
    bool ChangeComponentReadingOrder(TQoTranslator& translator, TComponent& component) override;
};

}  // namespace lingotrove
