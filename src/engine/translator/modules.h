#pragma once

#include <memory>
#include <vector>

#include "platform/components/component.h"

namespace lingotrove {

class TControl;
class TQoBidirectionalState;
class TQoTranslator;

/// A plug-in for controls that the walk over published properties cannot handle. Each operation tells whether the
/// module processed the control; for all but `TranslateComponent` that replaces the translator's own handling.
class TQoModule : public TComponent {
public:
    std::string_view ClassName() const override { return "TQoModule"; }

    virtual bool TranslateComponent(TQoTranslator&, TComponent&) { return false; }
    virtual bool FlipControl(TQoTranslator&, TControl&, TQoBidirectionalState&) { return false; }
    virtual bool UnFlipControl(TQoTranslator&, TControl&, TQoBidirectionalState&) { return false; }
    virtual bool ChangeComponentReadingOrder(TQoTranslator&, TComponent&) { return false; }
};

/// Holds one module of each class, and asks them in the order of their registration until one has processed a control.
class TQoModules {
public:
    explicit TQoModules(std::unique_ptr<TQoModule> first) { Add(std::move(first)); }

    /// Takes the module over, unless one of exactly its class is registered: then it stays with the caller.
    void Add(std::unique_ptr<TQoModule>&& module);

    int Count() const { return static_cast<int>(m_modules.size()); }
    TQoModule& Item(int index) const;

    bool TranslateComponent(TQoTranslator& translator, TComponent& component) const;
    bool FlipControl(TQoTranslator& translator, TControl& control, TQoBidirectionalState& state) const;
    bool UnFlipControl(TQoTranslator& translator, TControl& control, TQoBidirectionalState& state) const;
    bool ChangeComponentReadingOrder(TQoTranslator& translator, TComponent& component) const;

private:
    template <typename Operation, typename... Arguments>
    bool Offer(Operation operation, Arguments&... arguments) const;

    std::vector<std::unique_ptr<TQoModule>> m_modules;
};

/// The library's registry.
TQoModules& Modules();

}  // namespace lingotrove
