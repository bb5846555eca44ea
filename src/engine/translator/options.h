#pragma once

#include <array>
#include <cstdint>

#include "platform/base/set.h"

namespace lingotrove {

enum TQoTranslatorStateMember : std::uint8_t {
    qotsBound,        ///< the dictionary tells the translator of its changes
    qotsScaled,       ///< the host is scaled by `MultiByteScale`
    qotsMirrored,     ///< the host is laid out against the direction it was designed in
    qotsPreScanning,  ///< the walk only collects native texts
};
using TQoTranslatorState = Set<TQoTranslatorStateMember>;

constexpr auto MemberNames(TQoTranslatorStateMember) {
    return std::array{"qotsBound", "qotsScaled", "qotsMirrored", "qotsPreScanning"};
}

enum TQoTranslatorOption : std::uint8_t {
    qotoAutoTranslate,  ///< translate again when the dictionary changes
    qotoCheckFont,      ///< give the host the language's font
    qotoScaleMultiByte,
    qotoMirrorBiDirectional,
    qotoChangeFontCharset,
    qotoUpdateLocaleProperty,  ///< set integer properties named "locale"
    qotoAutoOpen,              ///< translate when loading completes
    qotoTranslateSystemMenu,
};
using TQoTranslatorOptions = Set<TQoTranslatorOption>;

constexpr auto MemberNames(TQoTranslatorOption) {
    return std::array{"qotoAutoTranslate",     "qotoCheckFont",
                      "qotoScaleMultiByte",    "qotoMirrorBiDirectional",
                      "qotoChangeFontCharset", "qotoUpdateLocaleProperty",
                      "qotoAutoOpen",          "qotoTranslateSystemMenu"};
}

inline constexpr TQoTranslatorOptions kDefaultTranslatorOptions{
    qotoAutoTranslate,     qotoCheckFont, qotoScaleMultiByte,     qotoMirrorBiDirectional,
    qotoChangeFontCharset, qotoAutoOpen,  qotoTranslateSystemMenu};

/// What a pass leaves out for a component, and for those that it owns.
enum TQoRestriction : std::uint8_t {
    qorBuildInTranslation,  ///< its published properties
    qorCustomTranslation,   ///< the modules and a memo's text
    qorFlip,                ///< its position and its "locale" property
    qorReadingOrder,
    qorThisComponentOnly,  ///< the components that it owns are not restricted
    qorCharset,
};
using TQoRestrictions = Set<TQoRestriction>;

constexpr auto MemberNames(TQoRestriction) {
    return std::array{"qorBuildInTranslation", "qorCustomTranslation", "qorFlip",
                      "qorReadingOrder",       "qorThisComponentOnly", "qorCharset"};
}

}  // namespace lingotrove
