/*
 * Registers each dictionary for its lifetime, publishes its properties and passes on its changes.
 * Changed applies a new locale first, then tells the bound translators and last the handlers, so
 * each of them already finds the new settings. Translators are held weakly and visited through
 * copies of the list, so one may unbind, or destroy another or the dictionary, during a visit. The
 * exception handler, Euro mode and format settings lie outside the dictionary and are shared with
 * others.
 */
#include "engine/dictionary/dictionary.h"

#include <algorithm>
#include <utility>

#include "engine/dictionary/error_display.h"
#include "engine/dictionary/registry.h"
#include "engine/locale/formatting.h"
#include "platform/base/event.h"
#include "platform/base/guard.h"
#include "platform/base/lists.h"
#include "platform/base/locale_info.h"
#include "platform/base/process_wide.h"
#include "platform/components/properties.h"
#include "platform/forms/application.h"

namespace lingotrove {

TQoDictionary::TQoDictionary() {
    // A handler that is already set stays, whether the host or an earlier dictionary put it there.
    if (!Application().OnException) {
        Application().OnException = QoShowExceptionHandler;
    }
    Dictionaries().Add(*this);
}

TQoDictionary::~TQoDictionary() {
    // The subclass is gone by now, so nobody that is called from here may find the dictionary.
    Retire();
    m_phase = Phase::Closed;
    // The registry may already be gone when the process ends; then there is no entry to remove.
    if (TQoDictionaries* registry = ProcessWide<TQoDictionaries>::TryGet()) {
        registry->Remove(*this);
    }
    Guard([this] { UnbindTranslators(); });
}

const PropertyTable& TQoDictionary::Properties() const {
    using Self = TQoDictionary;
    // Built once and shared by all dictionaries. The defaults repeat the fields' initial values:
    // LANG_NEUTRAL and SUBLANG_DEFAULT together make 0x0400, the LOCALE_USER_DEFAULT that m_locale
    // starts with.
    static const PropertyTable table = TComponent::Properties().With({
        Published("DictionaryName", &Self::DictionaryName),
        Published("PrimaryLanguage", &Self::PrimaryLanguage, &Self::SetPrimaryLanguage).Default(LANG_NEUTRAL),
        Published("SubLanguage", &Self::SubLanguage, &Self::SetSubLanguage).Default(SUBLANG_DEFAULT),
        Published("Language", &Self::Language, &Self::SetLanguage).Default(kUserDefaultLanguage),
        Published("Binding", &Self::Binding).Default(qobiLocaleToLanguage),
        Published("Options", &Self::Options).Default(kDefaultDictionaryOptions),
        Published("MissingTranslation", &Self::MissingTranslation).Default(qomtUseNative),
        Published("Euro", &Self::Euro, &Self::SetEuro).Default(qoeNormal),
        Published("CheckLevel", &Self::CheckLevel).Default(qoclCodePage),
    });
    return table;
}

void TQoDictionary::SetEuro(TQoEuro euro) {
    m_euro = euro;
    EuroMode() = euro;
    FormatSettings().CurrencyString = m_active.LocaleData->GetEMUCurrencyString();
}

TimePatterns TQoDictionary::SetTimeFormats(int timeFormat, int markPosition, bool leadingZeros) {
    return MakeTimePatterns(timeFormat, markPosition, leadingZeros);
}

std::string TQoDictionary::TranslateDateFormat(std::string_view format) {
    // Asks for the calling thread's locale, which ApplyLocale sets only on the thread that makes
    // the change.
    return AdaptDateFormat(format, GetLocaleNumber(::GetThreadLocale(), LOCALE_ICALENDARTYPE, qoctGregorian),
                           FormatSettings().SysLocale.PriLangID);
}

void TQoDictionary::Changed(bool languageChanged, bool localeChanged) {
    if (m_inspecting) {
        return;
    }
    if (localeChanged) {
        ApplyLocale();
    }
    const Weak self(this);
    if (Options.Has(qodoAutoTranslate)) {
        for (const auto& translator : BoundTranslators()) {
            // Tests self first, because IsBound reads members that are gone once a translator has
            // destroyed the dictionary. IsBound then skips a translator that an earlier one has
            // removed.
            if (self && IsBound(translator)) {
                translator->DictionaryChanged(languageChanged, localeChanged);
            }
        }
    }
    if (self && languageChanged) {
        Fire(OnLanguageChange, *this);
    }
    if (self && localeChanged) {
        Fire(OnLocaleChange, *this);
    }
    // Uses only the parameter and the application, so it needs no test of self.
    if (languageChanged) {
        Application().RecreateMaximizedMdiChild();
    }
}

void TQoDictionary::ApplyLocale() const {
    ::SetThreadLocale(m_active.Locale);
    // The thread's locale changes in any case; the option governs only the format settings.
    if (Options.Has(qodoUpdateLocaleVariables)) {
        ApplyToFormatSettings(*m_active.LocaleData, Options.Has(qodoYear2000));
    }
}

TQoDictionaryListener& TQoDictionary::GetTranslator(int index) const {
    // Indexes live translators only, in step with GetTranslatorCount. The reference stays valid
    // after the copied list is gone, as the list does not own the translator.
    const auto translators = BoundTranslators();
    return *ItemAt(translators, index).Get();
}

void TQoDictionary::AddTranslator(TQoDictionaryListener& translator) {
    // A translator added twice is kept once, and so is told once of each change.
    if (!IsBound(&translator)) {
        m_translators.emplace_back(&translator);
    }
}

void TQoDictionary::RemoveTranslator(const TQoDictionaryListener& translator) {
    // Also sweeps out entries whose translator no longer exists.
    std::erase_if(m_translators, [&](const auto& each) { return !each || each.Get() == &translator; });
}

void TQoDictionary::UnbindTranslators() {
    // Taken out first, so that the work ends whatever a translator does, to the dictionary too.
    for (const auto& translator : std::exchange(m_translators, {})) {
        // An entry can become empty during the loop, when unbinding one translator destroys
        // another.
        if (translator) {
            translator->UnBind();
        }
    }
}

std::vector<Weak<TQoDictionaryListener>> TQoDictionary::BoundTranslators() const {
    auto translators = m_translators;
    std::erase_if(translators, [](const auto& each) { return !each; });
    return translators;
}

bool TQoDictionary::IsBound(const Weak<TQoDictionaryListener>& translator) const {
    // Without the first test, a destroyed translator would match any other empty entry, as both
    // give a null pointer.
    return translator &&
           std::ranges::any_of(m_translators, [&](const auto& each) { return each.Get() == translator.Get(); });
}

}  // namespace lingotrove
