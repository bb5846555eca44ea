#include "platform/base/locale_info.h"

#include <array>
#include <optional>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// The ANSI code page in which the system writes a locale's texts; 0, the process's, for a locale that has none.
int CodePageOf(LCID locale) {
    DWORD codePage = 0;
    ::GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&codePage),
                     sizeof(codePage) / sizeof(wchar_t));
    return static_cast<int>(codePage);
}

std::optional<std::wstring> ReadLocaleText(LCID locale, LCTYPE item) {
    std::array<wchar_t, 256> text{};
    return ::GetLocaleInfoW(locale, item, text.data(), text.size()) > 0 ? std::optional(text.data()) : std::nullopt;
}

}  // namespace

std::string GetLocaleText(LCID locale, LCTYPE item, std::string_view fallback) {
    const std::optional<std::wstring> text = ReadLocaleText(locale, item);
    return text ? ToAnsi(*text, CodePageOf(locale)) : std::string(fallback);
}

int GetLocaleNumber(LCID locale, LCTYPE item, int fallback) {
    return StrToIntDef(GetLocaleText(locale, item), fallback);
}

char GetLocaleChar(LCID locale, LCTYPE item) {
    return SettingChar(ReadLocaleText(locale, item).value_or(std::wstring()), CodePageOf(locale));
}

char SettingChar(std::wstring_view text, int codePage) {
    text = text.substr(0, text.find(L'\0'));
    // A mark that only sets the direction of what follows is no separator.
    const std::size_t first = text.find_first_not_of(L"\u200E\u200F\u061C");
    if (first == std::wstring_view::npos) {
        return ' ';
    }
    // A character of two bytes has no room in one, and one that the code page cannot write is no separator either.
    return ToAnsiChar(text.substr(first), codePage).value_or(' ');
}

char SettingChar(std::string_view text, int codePage) {
    return SettingChar(ToWide(text, codePage), codePage);
}

}  // namespace lingotrove
