/*
 * Builds the names shown for languages and locales out of texts that the caller passes in. A name
 * is first cut down to a language and, where the code page tells two ways of writing apart, a
 * script; then each part is translated on its own and the parts are joined. The locale path
 * handles the cases that need the sub-language and hands every other primary identifier to the
 * language path, so a change there reaches both.
 */
#include "engine/locale/display_names.h"

#include <windows.h>

#include <array>

#include "engine/text/code_pages.h"

namespace lingotrove {
namespace {

/// A language's name, and the script that tells it from others of that name.
struct LanguagePart {
    // Both are views into the caller's text or into a literal, so a part must not outlive the text
    // that it was cut from.
    std::string_view name;
    std::string_view script = {};
};

struct FixedName {
    int primary;
    int sub;
    std::string_view name;
};

/// Sub-languages that are no country.
constexpr std::array kSubLanguageNames{
    FixedName{LANG_NORWEGIAN, SUBLANG_NORWEGIAN_BOKMAL, "Bokmal"},
    FixedName{LANG_NORWEGIAN, SUBLANG_NORWEGIAN_NYNORSK, "Nynorsk"},
    FixedName{LANG_KOREAN, 2, "Johab"},
};

/// Languages that share a primary identifier.
constexpr std::array kLanguageNames{
    FixedName{LANG_CROATIAN, SUBLANG_CROATIAN_CROATIA, "Croatian"},
    FixedName{LANG_SERBIAN, SUBLANG_SERBIAN_LATIN, "Serbian-Latin"},
    FixedName{LANG_SERBIAN, SUBLANG_SERBIAN_CYRILLIC, "Serbian"},
};

std::string_view FixedNameOr(const auto& names, int primary, int sub, std::string_view otherwise) {
    for (const FixedName& fixed : names) {
        if (fixed.primary == primary && fixed.sub == sub) {
            return fixed.name;
        }
    }
    return otherwise;
}

// Without `end` in the text, `find` gives `npos` and the whole text stays. "Spanish (Mexico)" up
// to a blank is "Spanish".
std::string_view UpTo(std::string_view text, char end) {
    return text.substr(0, text.find(end));
}

LanguagePart PartOfLanguage(std::string_view name, int primary, int codePage) {
    switch (primary) {
    case LANG_SPANISH:
    case LANG_NORWEGIAN:
        return {UpTo(name, ' ')};
    case LANG_CHINESE:
        return {UpTo(name, '('), codePage == kTraditionalChineseCodePage ? "Traditional" : "Simplified"};
    case LANG_KOREAN:
        // An empty script makes `Join` leave out the comma as well.
        return {UpTo(name, '('), codePage == kJohabCodePage ? "Johab" : ""};
    default:
        return {name};
    }
}

LanguagePart PartOfLocale(std::string_view name, int primary, int sub, int codePage) {
    switch (primary) {
    // Windows gives Croatian and Serbian the same primary identifier, so both arrive here and the
    // sub-language picks the name.
    case LANG_SERBIAN:
        return {FixedNameOr(kLanguageNames, primary, sub, UpTo(name, ' '))};
    case LANG_AZERI:
    case LANG_UZBEK:
        return {UpTo(name, ' '), codePage == kCyrillicCodePage ? "Cyrillic" : "Latin"};
    default:
        return PartOfLanguage(name, primary, codePage);
    }
}

std::string Translated(std::string_view text, const NameTranslator& translate) {
    return translate ? translate(text) : std::string(text);
}

std::string Join(const LanguagePart& part, const NameTranslator& translate) {
    std::string name = Translated(part.name, translate);
    if (!part.script.empty()) {
        name += ", " + Translated(part.script, translate);
    }
    return name;
}

}  // namespace

std::string LanguageDisplayName(std::string_view name, int primary, int codePage, const NameTranslator& translate) {
    return Join(PartOfLanguage(name, primary, codePage), translate);
}

std::string SubLanguageDisplayName(std::string_view name, int primary, int sub, const NameTranslator& translate) {
    return Translated(FixedNameOr(kSubLanguageNames, primary, sub, name), translate);
}

std::string LocaleDisplayName(std::string_view language, std::string_view country, int primary, int sub, int codePage,
                              const NameTranslator& translate) {
    LanguagePart part = PartOfLocale(language, primary, sub, codePage);
    // Without a code page the script would be no more than the fallback of its case, such as
    // "Latin" for Azeri, so it is dropped.
    if (codePage == 0) {
        part.script = {};
    }
    std::string name = Join(part, translate);
    // Sub-language 0 gets no parentheses. Norwegian with the Bokmal sub-language gives "Norwegian
    // (Bokmal)", whatever `country` holds.
    if (sub != 0) {
        name += " (" + SubLanguageDisplayName(country, primary, sub, translate) + ")";
    }
    return name;
}

}  // namespace lingotrove
