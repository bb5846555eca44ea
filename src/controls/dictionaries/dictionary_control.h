#pragma once

#include "controls/control_base.h"
#include "engine/dictionary/dictionary.h"

namespace lingotrove {

/// The base of the dictionary controls. A kind makes its engine with `MakeDictionary`.
class TQoDictionaryOCX : public TLingoLangOCX {
public:
    explicit TQoDictionaryOCX(const TOleRegisterEntry& entry);

    /// Null when the engine could not be made.
    TQoDictionary* GetDictionary() const { return Component<TQoDictionary>(); }

protected:
    ~TQoDictionaryOCX() override;

    IUnknown* FindInterface(REFIID iid) noexcept override;

    /// Makes the engine, and hooks the events that every dictionary has.
    template <std::derived_from<TQoDictionary> Dictionary>
    Dictionary& MakeDictionary() {
        Dictionary& dictionary = MakeComponent<Dictionary>();
        dictionary.OnLanguageChange = Relay(kLanguageChangeEvent);
        dictionary.OnLocaleChange = Relay(kLocaleChangeEvent);
        return dictionary;
    }
};

/// These look among the live dictionary controls, and give null when there is no such one.
ComPtr<TQoDictionaryOCX> QoFirstDictionaryControl();
ComPtr<TQoDictionaryOCX> QoFindControlByDictionary(const TQoDictionary* dictionary);

/// The control that an object of the host claims to be.
ComPtr<TQoDictionaryOCX> QoFindDictionaryControl(IDispatch* object);
TQoDictionary* QoDictionaryFromDispatch(IDispatch* object);

}  // namespace lingotrove
