#pragma once

#include <optional>

#include "controls/control_base.h"

namespace lingotrove {

class TQoDictionaryOCX;
class TQoTranslatorEx;

inline constexpr DISPID kTargetsId = 18;
inline constexpr DISPID kDictionaryNameId = 78;

/// The control that a form carries to be translated. It finds its dictionary control when it first needs one.
class TQoTranslatorOCX final : public TLingoLangOCX {
public:
    explicit TQoTranslatorOCX(const TOleRegisterEntry& entry);

    /// Unless that has been done: binds to the dictionary that is linked or named, else to the first one.
    void BindDictionary();

    /// Has the next `BindDictionary` look again.
    void ForgetBinding() { m_bindingResolved = false; }

    /// Null when there is none.
    TQoDictionaryOCX* DictionaryControl();
    void SetDictionaryControl(TQoDictionaryOCX* control);

    /// Brings the native texts back if they were translated with that control.
    void DictionaryControlDestroyed(const TQoDictionaryOCX& control);

    void ReleaseHost() override;
    std::optional<PredefinedValues> GetPredefinedStrings(DISPID id) override;

private:
    ~TQoTranslatorOCX() override;

    void CreateComponent() override;
    void SetUserMode(bool userMode) override;
    TQoTranslatorEx& Engine() const;

    bool m_bindingResolved = false;
    TQoDictionaryOCX* m_boundDictionaryControl = nullptr;  ///< which says when it goes
};

}  // namespace lingotrove
