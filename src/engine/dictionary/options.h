#pragma once

#include <array>
#include <cstdint>

#include "platform/base/set.h"

namespace lingotrove {

/// The values of a dictionary's `Language` that are no index.
inline constexpr int kUserDefaultLanguage = -1;
inline constexpr int kSystemDefaultLanguage = -2;

enum TQoDictionaryOption : std::uint8_t {
    qodoUpdateLocaleVariables,     ///< write the active locale into the library-wide formatting settings
    qodoAutoTranslate,             ///< notify the bound translators of changes
    qodoYear2000,                  ///< force four-digit years into the date formats
    qodoTranslateResourceStrings,  ///< only stored
};
using TQoDictionaryOptions = Set<TQoDictionaryOption>;

constexpr auto MemberNames(TQoDictionaryOption) {
    return std::array{"qodoUpdateLocaleVariables", "qodoAutoTranslate", "qodoYear2000", "qodoTranslateResourceStrings"};
}

inline constexpr TQoDictionaryOptions kDefaultDictionaryOptions{qodoUpdateLocaleVariables, qodoAutoTranslate,
                                                                qodoYear2000, qodoTranslateResourceStrings};

/// What a lookup gives when the translation is missing or empty.
enum TQoMissingTranslation : std::uint8_t { qomtUseNative, qomtUseNull, qomtTagNative, qomtRaiseException };

constexpr auto MemberNames(TQoMissingTranslation) {
    return std::array{"qomtUseNative", "qomtUseNull", "qomtTagNative", "qomtRaiseException"};
}

enum TQoBinding : std::uint8_t {
    qobiNone,
    qobiLocaleToLanguage,  ///< the locale follows the language
    qobiLanguageToLocale,  ///< the language follows the locale
};

constexpr auto MemberNames(TQoBinding) {
    return std::array{"qobiNone", "qobiLocaleToLanguage", "qobiLanguageToLocale"};
}

/// What the code page of a language or locale must be for it to become active.
enum TQoCheckLevel : std::uint8_t {
    qoclNone,
    qoclSystem,    ///< installed
    qoclCodePage,  ///< the process's ANSI code page
};

constexpr auto MemberNames(TQoCheckLevel) {
    return std::array{"qoclNone", "qoclSystem", "qoclCodePage"};
}

/// Whether a dictionary is best asked text by text or with a batch.
enum TQoTranslationMode : std::uint8_t { qotmSingle, qotmMultiple };

constexpr auto MemberNames(TQoTranslationMode) {
    return std::array{"qotmSingle", "qotmMultiple"};
}

}  // namespace lingotrove
