#include "platform/base/locale_info.h"

#include <array>

#include "platform/base/text.h"

namespace lingotrove {

std::string GetLocaleText(LCID locale, LCTYPE item, std::string_view fallback) {
    std::array<char, 256> text{};
    return ::GetLocaleInfoA(locale, item, text.data(), text.size()) > 0 ? text.data() : std::string(fallback);
}

int GetLocaleNumber(LCID locale, LCTYPE item, int fallback) {
    return StrToIntDef(GetLocaleText(locale, item), fallback);
}

char GetLocaleChar(LCID locale, LCTYPE item) {
    const std::string text = GetLocaleText(locale, item);
    return text.empty() ? ' ' : text.front();
}

}  // namespace lingotrove
