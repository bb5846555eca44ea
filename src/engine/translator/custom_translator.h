#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/dictionary/dictionary.h"
#include "engine/translator/options.h"
#include "engine/translator/translation_batch.h"

namespace lingotrove {

/// What all translators share: the link to a dictionary, the state, the batch list and the system menu.
class TQoCustomTranslator : public TQoDictionaryListener {
public:
    using TQoTranslateEvent = std::function<void(TQoCustomTranslator& translator)>;

    std::string_view ClassName() const override { return "TQoCustomTranslator"; }
    const PropertyTable& Properties() const override;

    /// Null when none is linked. Linking another while bound first brings the native texts back.
    TQoDictionary* Dictionary() const { return m_dictionary.Get(); }
    void SetDictionary(TQoDictionary* dictionary);

    /// A name that no dictionary bears unlinks the dictionary, and is kept.
    const std::string& DictionaryName() const { return m_dictionaryName; }
    void SetDictionaryName(std::string_view name);

    TQoTranslatorState State() const { return m_state; }

    /// The window of what is translated, or null.
    virtual HWND GetHandle() = 0;

    /// Translates and binds to the dictionary.
    virtual void Translate() = 0;

    /// Drops the link and the state. Nothing that was translated, scaled or mirrored is changed back.
    void UnBind() override;

    /// Writes the native texts back and unbinds.
    virtual void ReleaseDictionary() = 0;

    /// Translates the standard items from their English texts, whatever they show; a prescan collects those texts.
    void TranslateSystemMenu(HWND window);

    TQoTranslateEvent OnBeforeTranslate;
    TQoTranslateEvent OnAfterTranslate;
    TNotifyEvent OnLocaleChange;
    TNotifyEvent OnLanguageChange;

protected:
    void Inserted() override;

    /// One pass.
    virtual void DoTranslate() = 0;

    /// Links a dictionary, or none, and leaves `DictionaryName` alone.
    void Link(TQoDictionary* dictionary);

    TranslationBatch m_translations;
    TQoTranslatorState m_state;

private:
    std::string QoTranslateMenuText(std::string_view english);

    Weak<TQoDictionary> m_dictionary;
    std::string m_dictionaryName;
};

}  // namespace lingotrove
