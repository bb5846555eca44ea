/*
 * Connects the translator control that a form carries with the engine that translates and with a
 * dictionary control. CreateComponent makes the engine and turns its callbacks into events of the
 * control. BindDictionary looks for a dictionary control once and leaves the result to
 * SetDictionaryControl, which records it and gives the engine the matching dictionary. The bound
 * control is held by a plain pointer, so DictionaryControlDestroyed has to be called before that
 * control goes.
 */
#include "controls/translator/translator_control.h"

#include <functional>

#include "controls/control_list.h"
#include "controls/dictionaries/dictionary_control.h"
#include "controls/translator/host_translator.h"
#include "controls/type_library/identifiers.h"
#include "engine/dictionary/registry.h"

namespace lingotrove {
namespace {

// Clients receive events by these numbers, so a changed value would cut off programs that are
// already built.
enum TranslatorEvent : DISPID {
    kAfterTranslateEvent = 2,
    kBeforeTranslateEvent = 3,
    kTranslateEvent = 5,
    kRestrictComponentEvent = 8,
    kRestrictPropertyEvent = 9,
    kScaleEvent = 10,
};

// Dictionaries without a name are left out, since nothing could be selected by an empty entry.
// Names that occur twice are listed twice.
PredefinedValues QoListDictionaryNames() {
    PredefinedValues names;
    for (int index = 0; index < Dictionaries().GetCount(); ++index) {
        if (const std::string& name = Dictionaries().GetItem(index).DictionaryName; !name.empty()) {
            names.push_back({name});
        }
    }
    return names;
}

}  // namespace

TQoTranslatorOCX::TQoTranslatorOCX(const TOleRegisterEntry& entry) : TLingoLangOCX(entry) {
    AddPropertyPage(kTargetsId, kTargetsPageId);
    AddSetProperty(kOptionsId, kTranslatorOptionsPageId);
    TranslatorControls::Add(*this);
}

TQoTranslatorOCX::~TQoTranslatorOCX() {
    // Leaving the list comes first, so that nothing that goes through it reaches a control whose
    // host is being released.
    TranslatorControls::Remove(*this);
    // A dictionary that goes with the last of the host's objects must find nothing bound to it here.
    Guard([this] { ReleaseHost(); });
}

void TQoTranslatorOCX::BindDictionary() {
    if (m_bindingResolved) {
        return;
    }
    // A linked dictionary takes precedence, and the name is looked up only when there is none.
    const TQoDictionary* const linked = Engine().Dictionary();
    const ComPtr<TQoDictionaryOCX> control =
        QoFindControlByDictionary(linked ? linked : Dictionaries().FindByName(Engine().DictionaryName()));
    // This marks the binding as resolved even if no control was found, so the search is not
    // repeated until ForgetBinding is called.
    SetDictionaryControl(control ? control.Get() : QoFirstDictionaryControl().Get());
}

TQoDictionaryOCX* TQoTranslatorOCX::DictionaryControl() {
    BindDictionary();
    // A new `DictionaryName` changes the engine's dictionary without a word to the control.
    if (const ComPtr<TQoDictionaryOCX> control = QoFindControlByDictionary(Engine().Dictionary())) {
        // If no control owns the engine's dictionary, the control bound last stays the answer.
        m_boundDictionaryControl = control.Get();
    }
    return m_boundDictionaryControl;
}

void TQoTranslatorOCX::SetDictionaryControl(TQoDictionaryOCX* control) {
    m_bindingResolved = true;
    m_boundDictionaryControl = control;
    Engine().SetDictionary(control ? control->GetDictionary() : nullptr);
}

void TQoTranslatorOCX::DictionaryControlDestroyed(const TQoDictionaryOCX& control) {
    if (m_boundDictionaryControl == &control) {
        m_boundDictionaryControl = nullptr;
    }
    // Tested apart from the pointer above, because the engine may have come to this dictionary by
    // name while another control is still recorded as bound.
    if (auto* const engine = Component<TQoTranslatorEx>(); engine && engine->Dictionary() == control.GetDictionary()) {
        engine->SetDictionary(nullptr);
    }
}

void TQoTranslatorOCX::ReleaseHost() {
    if (auto* const engine = Component<TQoTranslatorEx>()) {
        engine->ReleaseHost();
    }
}

std::optional<PredefinedValues> TQoTranslatorOCX::GetPredefinedStrings(DISPID id) {
    return id == kDictionaryNameId ? QoListDictionaryNames() : TLingoLangOCX::GetPredefinedStrings(id);
}

void TQoTranslatorOCX::CreateComponent() {
    const auto relayComponent = [this](DISPID event) {
        // The event is captured by value because the parameter is gone when the engine calls the
        // returned lambda.
        return
            [this, event](TQoTranslator&, TComponent& component) { FireEvent(event, WrapperOf(component).Dispatch); };
    };

    TQoTranslatorEx& engine = MakeComponent<TQoTranslatorEx>(*this);
    engine.OnBeforeTranslate = Relay(kBeforeTranslateEvent);
    engine.OnAfterTranslate = Relay(kAfterTranslateEvent);
    engine.OnLanguageChange = Relay(kLanguageChangeEvent);
    engine.OnLocaleChange = Relay(kLocaleChangeEvent);
    engine.OnTranslate = relayComponent(kTranslateEvent);
    engine.OnScale = relayComponent(kScaleEvent);
    engine.OnRestrictComponent = [this](TQoTranslator&, TComponent& component, TQoRestrictions& restrictions) {
        // std::ref passes the engine's own object on instead of a copy, so that changes can get
        // back to the engine.
        FireEvent(kRestrictComponentEvent, WrapperOf(component).Dispatch, std::ref(restrictions));
    };
    engine.OnRestrictProperty = [this](TQoTranslator&, TObject& object, std::string_view name, bool& translate) {
        FireEvent(kRestrictPropertyEvent, WrapperOf(object).Dispatch, name, std::ref(translate));
    };
}

void TQoTranslatorOCX::SetUserMode(bool userMode) {
    // The base class takes the new mode before the engine loads its default table.
    TLingoLangOCX::SetUserMode(userMode);
    if (auto* const engine = Component<TQoTranslatorEx>()) {
        engine->LoadDefaultTable();
    }
}

TQoTranslatorEx& TQoTranslatorOCX::Engine() const {
    return Dispatch().Component<TQoTranslatorEx>();
}

}  // namespace lingotrove
