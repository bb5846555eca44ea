// The display names of languages and locales, as far as they need a dictionary.

#include "engine/dictionary/dictionary.h"
#include "engine/dictionary/registry.h"

namespace lingotrove {
namespace {

// An empty translator tells the display name functions to leave the names as they are.
NameTranslator TranslatorFor(bool translate, TQoDictionary* dictionary) {
    if (!translate) {
        return {};
    }
    // The default dictionary is chosen here, when the translator is made, not when it is called.
    // The weak reference matters because the translator may outlive the dictionary: once that is
    // gone, `QoTranslate` gets null and returns the name untranslated.
    const Weak<TQoDictionary> chosen = dictionary ? dictionary : QoDefaultDictionary();
    return [chosen](std::string_view name) { return QoTranslate(chosen.Get(), name); };
}

}  // namespace

std::string TQoDictionary::GetLanguageDisplayName(std::string_view name, int primary, int codePage, bool translate,
                                                  TQoDictionary* dictionary) {
    return LanguageDisplayName(name, primary, codePage, TranslatorFor(translate, dictionary));
}

std::string TQoDictionary::GetSubLanguageDisplayName(std::string_view name, int primary, int sub, bool translate,
                                                     TQoDictionary* dictionary) {
    return SubLanguageDisplayName(name, primary, sub, TranslatorFor(translate, dictionary));
}

std::string TQoDictionary::GetLocaleDisplayName(std::string_view language, std::string_view country, int primary,
                                                int sub, int codePage, bool translate, TQoDictionary* dictionary) {
    return LocaleDisplayName(language, country, primary, sub, codePage, TranslatorFor(translate, dictionary));
}

// The records' names are copied, because a handler that translates them can change the record meanwhile.

std::string TQoLanguage::GetDisplayName(TQoDisplayName kind, TQoDictionary* dictionary) const {
    // Relies on `qodnTranslated` being the last kind that a dictionary can answer here. Kinds
    // after it give an empty string.
    if (kind > qodnTranslated) {
        return {};
    }
    // Translation starts from the English name, so the dictionary must hold English names as
    // native texts: a language named "German" in English is looked up as "German", not as
    // "Deutsch".
    const std::string name = kind == qodnNative ? NativeName : EnglishName;
    return TQoDictionary::GetLanguageDisplayName(name, Primary, CodePage, kind == qodnTranslated, dictionary);
}

std::string TQoLocale::GetDisplayName(TQoDisplayName kind, TQoDictionary* dictionary) const {
    if (kind > qodnTranslated) {
        return {};
    }
    // Language and country are always taken in the same form, both native or both English, so that
    // a display name never mixes the two.
    const std::string language = kind == qodnNative ? NativeLanguageName : EnglishLanguageName;
    const std::string country = kind == qodnNative ? NativeCountryName : EnglishCountryName;
    return TQoDictionary::GetLocaleDisplayName(language, country, Primary, Sub, CodePage, kind == qodnTranslated,
                                               dictionary);
}

}  // namespace lingotrove
