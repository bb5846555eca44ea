/*
 * Lets the host's code take over single steps of translating and mirroring by firing events at
 * module controls. Each module control is listed from construction to destruction, and
 * OfferToModules goes through that list until one reports that it processed the control.
 */
#include "controls/translator/module_control.h"

#include <functional>

#include "activex/automation/members.h"
#include "activex/host/host_control.h"
#include "activex/host/host_objects.h"
#include "controls/control_list.h"
#include "controls/translator/state_dispatch.h"
#include "platform/base/text.h"

namespace lingotrove {

TQoModuleOCX::TQoModuleOCX(const TOleRegisterEntry& entry) : TOcxControl(entry) {
    ModuleControls::Add(*this);
}

TQoModuleOCX::~TQoModuleOCX() {
    // Pairs with the constructor, so the list holds no pointer to a control that is gone.
    ModuleControls::Remove(*this);
}

const MemberTable& TQoModuleDispatch::Members() const {
    static const MemberTable table = TDispatch::Members().With<TQoModuleDispatch>({
        Method(58, &TQoModuleOCX::ObjectCookieID),
        Property(208, &TQoModuleOCX::TypeName),
        Property(209, &TQoModuleOCX::Tag),
        Property(213, &TQoModuleOCX::TagText),
    });
    return table;
}

bool OfferToModules(ModuleEvent event, TOcxControl& translator, TComponentOCX& control,
                    const std::shared_ptr<TQoBidirectionalState>& state) {
    const auto processes = [&](TQoModuleOCX& module) {
        // A module for another type answers false, and the search goes on to the next one.
        if (module.TypeName != "*" && !SameText(module.TypeName, control.GetTypeName())) {
            return false;
        }
        const auto id = static_cast<DISPID>(event);
        const ComPtr<IDispatch> sender = GetExtendedDispatch(&translator);
        // The handler gets this by reference and must set it to true. If it does not, the next
        // matching module is asked, and in the end the built-in step runs.
        bool processed = false;
        if (event == ModuleEvent::FlipControl || event == ModuleEvent::UnFlipControl) {
            // Without a record the handler still gets this argument, as a null object.
            const ComPtr<IDispatch> stateObject =
                state ? MakeCom<TQoBiDirectionalStateDispatch>(state, control.Dispatch) : nullptr;
            module.FireEvent(id, sender, control.Dispatch, stateObject, std::ref(processed));
        } else {
            module.FireEvent(id, sender, control.Dispatch, std::ref(processed));
        }
        return processed;
    };
    return ModuleControls::Find(processes) != nullptr;
}

}  // namespace lingotrove
