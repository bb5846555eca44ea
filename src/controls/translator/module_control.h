#pragma once

#include <memory>
#include <string>

#include "activex/control/dispatch.h"
#include "activex/control/ocx_control.h"

namespace lingotrove {

class TComponentOCX;
class TQoBidirectionalState;

/// A control whose events let the host's code handle the controls of one type itself. It stores nothing.
class TQoModuleOCX final : public TOcxControl {
public:
    explicit TQoModuleOCX(const TOleRegisterEntry& entry);

    std::string TypeName;  ///< "*" for every type
    int Tag = 0;
    std::string TagText;

private:
    ~TQoModuleOCX() override;
};

class TQoModuleDispatch final : public TDispatch {
public:
    using TDispatch::TDispatch;

    const MemberTable& Members() const override;
    TQoModuleOCX& Subject() const { return Control<TQoModuleOCX>(); }
};

enum class ModuleEvent : DISPID { TranslateComponent = 17, ChangeComponentReadingOrder, FlipControl, UnFlipControl };

/// Offers one of the host's controls to the module controls of its type, in the order of their creation, and tells
/// whether one processed it. The events of flipping carry the control's `state`.
bool OfferToModules(ModuleEvent event, TOcxControl& translator, TComponentOCX& control,
                    const std::shared_ptr<TQoBidirectionalState>& state = nullptr);

}  // namespace lingotrove
