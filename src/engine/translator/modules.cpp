#include "engine/translator/modules.h"

#include <algorithm>
#include <typeinfo>

#include "platform/base/lists.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

template <typename Operation, typename... Arguments>
bool TQoModules::Offer(Operation operation, Arguments&... arguments) const {
    // By index, since a module may register another.
    for (int index = 0; index < Count(); ++index) {
        if ((Item(index).*operation)(arguments...)) {
            return true;
        }
    }
    return false;
}

void TQoModules::Add(std::unique_ptr<TQoModule>&& module) {
    const auto classOf = [](const TQoModule& each) -> const std::type_info& { return typeid(each); };
    if (std::ranges::none_of(m_modules, [&](const auto& each) { return classOf(*each) == classOf(*module); })) {
        m_modules.push_back(std::move(module));
    }
}

TQoModule& TQoModules::Item(int index) const {
    return *ItemAt(m_modules, index);
}

bool TQoModules::TranslateComponent(TQoTranslator& translator, TComponent& component) const {
    return Offer(&TQoModule::TranslateComponent, translator, component);
}

bool TQoModules::FlipControl(TQoTranslator& translator, TControl& control, TQoBidirectionalState& state) const {
    return Offer(&TQoModule::FlipControl, translator, control, state);
}

bool TQoModules::UnFlipControl(TQoTranslator& translator, TControl& control, TQoBidirectionalState& state) const {
    return Offer(&TQoModule::UnFlipControl, translator, control, state);
}

bool TQoModules::ChangeComponentReadingOrder(TQoTranslator& translator, TComponent& component) const {
    return Offer(&TQoModule::ChangeComponentReadingOrder, translator, component);
}

TQoModules& Modules() {
    return ProcessWide<TQoModules>::Get();
}

}  // namespace lingotrove
