#pragma once

#include "controls/control_base.h"
#include "engine/dictionary/dictionary.h"

namespace lingotrove {

/// The properties for which every dictionary control offers a list of values.
inline constexpr DISPID kLanguageId = 25;
inline constexpr DISPID kPrimaryLanguageId = 32;
inline constexpr DISPID kSubLanguageId = 33;

/// The base of the dictionary controls. A kind makes its engine with `MakeDictionary`.
class TQoDictionaryOCX : public TLingoLangOCX {
public:
    explicit TQoDictionaryOCX(const TOleRegisterEntry& entry);

    /// Null when the engine could not be made.
    TQoDictionary* GetDictionary() const { return Component<TQoDictionary>(); }

    std::optional<PredefinedValues> GetPredefinedStrings(DISPID id) override;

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
