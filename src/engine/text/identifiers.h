#pragma once

#include <windows.h>

#include <cstdint>

namespace lingotrove {

/// The script class of a language.
enum TQoCharacterSetType : std::uint8_t { qocsSingleByte, qocsMultiByte, qocsBiDirectional };

/// The largest values that the two parts of a language identifier can hold.
inline constexpr int kMaxPrimaryLanguage = 0x3FF;
inline constexpr int kMaxSubLanguage = 0x3F;

/// Identifiers are plain integers, as hosts and dictionary files hand them over; no part is masked when one is built.
constexpr int QoMakeLangID(int primary, int sub) {
    return primary | (sub << 10);
}

constexpr int QoMakeLCID(int langId, int sortId) {
    return langId | (sortId << 16);
}

constexpr int QoGetPrimaryFromLocale(int locale) {
    return locale & kMaxPrimaryLanguage;
}

constexpr int QoGetSubFromLocale(int locale) {
    return (locale >> 10) & kMaxSubLanguage;
}

constexpr TQoCharacterSetType QoGetCharsetType(int locale) {
    switch (QoGetPrimaryFromLocale(locale)) {
    case LANG_ARABIC:
    case LANG_HEBREW:
    case LANG_FARSI:
        return qocsBiDirectional;
    case LANG_CHINESE:
    case LANG_JAPANESE:
    case LANG_KOREAN:
        return qocsMultiByte;
    default:
        return qocsSingleByte;
    }
}

constexpr bool QoIsLocaleSingleByte(int locale) {
    return QoGetCharsetType(locale) == qocsSingleByte;
}

constexpr bool QoIsLocaleMultiByte(int locale) {
    return QoGetCharsetType(locale) == qocsMultiByte;
}

constexpr bool QoIsLocaleBidirectional(int locale) {
    return QoGetCharsetType(locale) == qocsBiDirectional;
}

}  // namespace lingotrove
