#include "controls/dictionaries/dictionary_control.h"

#include "activex/automation/late_binding.h"
#include "controls/control_list.h"
#include "controls/dictionaries/value_lists.h"
#include "controls/translator/translator_control.h"
#include "controls/type_library/identifiers.h"

namespace lingotrove {

TQoDictionaryOCX::TQoDictionaryOCX(const TOleRegisterEntry& entry) : TLingoLangOCX(entry) {
    AddSetProperty(kOptionsId, kDictionaryOptionsPageId);
    DictionaryControls::Add(*this);
}

TQoDictionaryOCX::~TQoDictionaryOCX() {
    DictionaryControls::Remove(*this);
    Guard([this] {
        TranslatorControls::ForEach([this](TQoTranslatorOCX& control) { control.DictionaryControlDestroyed(*this); });
    });
}

std::optional<PredefinedValues> TQoDictionaryOCX::GetPredefinedStrings(DISPID id) {
    switch (id) {
    case kLanguageId:
        return QoListLanguages(Dispatch().Component<TQoDictionary>());
    case kPrimaryLanguageId:
        return QoListPrimaryLanguages(Dispatch().Component<TQoDictionary>());
    case kSubLanguageId:
        return QoListSubLanguages(Dispatch().Component<TQoDictionary>());
    default:
        return TLingoLangOCX::GetPredefinedStrings(id);
    }
}

IUnknown* TQoDictionaryOCX::FindInterface(REFIID iid) noexcept {
    return iid == kDictionaryMarkerIid ? this : TLingoLangOCX::FindInterface(iid);
}

ComPtr<TQoDictionaryOCX> QoFirstDictionaryControl() {
    return DictionaryControls::Find([](const TQoDictionaryOCX& /*control*/) { return true; });
}

ComPtr<TQoDictionaryOCX> QoFindControlByDictionary(const TQoDictionary* dictionary) {
    return DictionaryControls::Find(
        [&](const TQoDictionaryOCX& control) { return dictionary && control.GetDictionary() == dictionary; });
}

ComPtr<TQoDictionaryOCX> QoFindDictionaryControl(IDispatch* object) {
    const std::optional<int> identity = ClaimedIdentity(object);
    return DictionaryControls::Find(
        [&](const TQoDictionaryOCX& control) { return control.ObjectCookieID() == identity; });
}

TQoDictionary* QoDictionaryFromDispatch(IDispatch* object) {
    const ComPtr<TQoDictionaryOCX> control = QoFindDictionaryControl(object);
    return control ? control->GetDictionary() : nullptr;
}

}  // namespace lingotrove
