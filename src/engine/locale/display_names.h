#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lingotrove {

enum TQoDisplayName : std::uint8_t { qodnEnglish, qodnNative, qodnTranslated };

/// Translates each part of a display name before the parts are joined. Without one they stay as they are.
using NameTranslator = std::function<std::string(std::string_view)>;

/// "German", "Chinese, Simplified".
std::string LanguageDisplayName(std::string_view name, int primary, int codePage, const NameTranslator& translate = {});

/// "Austria", "Nynorsk".
std::string SubLanguageDisplayName(std::string_view name, int primary, int sub, const NameTranslator& translate = {});

/// "German (Austria)".
std::string LocaleDisplayName(std::string_view language, std::string_view country, int primary, int sub, int codePage,
                              const NameTranslator& translate = {});

}  // namespace lingotrove
