#include "platform/base/locale_info.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// The ANSI code page in which the system writes a locale's texts; 0, the process's, for a locale that has none.
UINT CodePageOf(LCID locale) {
    DWORD codePage = 0;
    ::GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&codePage),
                     sizeof(codePage) / sizeof(wchar_t));
    return codePage;
}

std::optional<std::wstring> ReadLocaleText(LCID locale, LCTYPE item) {
    std::array<wchar_t, 256> text{};
    return ::GetLocaleInfoW(locale, item, text.data(), text.size()) > 0 ? std::optional(text.data()) : std::nullopt;
}

/// The bytes of a text when the code page holds each of its characters as it is, and not by a look-alike.
std::optional<std::string> WrittenExactly(std::wstring_view text, UINT codePage) {
    const int units = static_cast<int>(text.size());
    const int size =
        ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), units, nullptr, 0, nullptr, nullptr);
    if (size == 0) {
        return {};
    }
    std::string bytes(size, '\0');
    BOOL lacking = FALSE;
    ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), units, bytes.data(), size, nullptr, &lacking);
    return lacking ? std::nullopt : std::optional(bytes);
}

std::wstring Normalized(NORM_FORM form, std::wstring_view text) {
    // One character decomposes into a handful of units.
    std::array<wchar_t, 32> room{};
    const int size = ::NormalizeString(form, text.data(), static_cast<int>(text.size()), room.data(), room.size());
    return {room.data(), static_cast<std::size_t>(std::max(size, 0))};
}

/// A letter as its base and combining marks, with as many of the marks joined to the base as the code page holds.
std::optional<std::string> WrittenAsMarks(std::wstring_view character, UINT codePage) {
    const std::wstring parts = Normalized(NormalizationD, character);
    if (parts.size() < 2) {
        return {};
    }
    std::wstring base = parts.substr(0, 1);
    std::wstring marks;
    for (const wchar_t mark : parts.substr(1)) {
        const std::wstring joined = Normalized(NormalizationC, base + mark);
        if (joined.size() == 1 && WrittenExactly(joined, codePage)) {
            base = joined;
        } else {
            marks += mark;
        }
    }
    // Joining a later mark past one that stays apart can change the letter.
    const std::wstring written = base + marks;
    return Normalized(NormalizationD, written) == parts ? WrittenExactly(written, codePage) : std::nullopt;
}

bool IsSpace(wchar_t unit) {
    WORD type = 0;
    return ::GetStringTypeW(CT_CTYPE1, &unit, 1, &type) && (type & C1_SPACE) != 0;
}

/// One character, of one unit or a surrogate pair, as the code page can best write it.
std::string WriteCharacter(std::wstring_view character, UINT codePage) {
    if (std::optional<std::string> bytes = WrittenExactly(character, codePage)) {
        return *bytes;
    }
    if (character.size() == 1 && IsSpace(character.front())) {
        return WrittenExactly(L"\u00A0", codePage).value_or(" ");
    }
    return WrittenAsMarks(character, codePage).value_or(ToAnsi(character, static_cast<int>(codePage)));
}

std::size_t CharacterUnits(std::wstring_view text, std::size_t position) {
    return IS_HIGH_SURROGATE(text[position]) && position + 1 < text.size() ? 2 : 1;
}

/// The system's own conversion writes '?' for what the code page holds only in another form.
std::string WriteInCodePage(std::wstring_view text, UINT codePage) {
    if (std::optional<std::string> bytes = WrittenExactly(text, codePage)) {
        return *bytes;
    }
    std::string written;
    for (std::size_t i = 0; i < text.size(); i += CharacterUnits(text, i)) {
        written += WriteCharacter(text.substr(i, CharacterUnits(text, i)), codePage);
    }
    return written;
}

}  // namespace

std::string GetLocaleText(LCID locale, LCTYPE item, std::string_view fallback) {
    const std::optional<std::wstring> text = ReadLocaleText(locale, item);
    return text ? WriteInCodePage(*text, CodePageOf(locale)) : std::string(fallback);
}

int GetLocaleNumber(LCID locale, LCTYPE item, int fallback) {
    return StrToIntDef(GetLocaleText(locale, item), fallback);
}

char GetLocaleChar(LCID locale, LCTYPE item) {
    const std::wstring text = ReadLocaleText(locale, item).value_or(std::wstring());
    // A mark that only sets the direction of what follows is no separator.
    const std::size_t first = text.find_first_not_of(L"\u200E\u200F\u061C");
    const std::string written =
        first == std::wstring::npos
            ? std::string()
            : WriteCharacter(std::wstring_view(text).substr(first, CharacterUnits(text, first)), CodePageOf(locale));
    // A character of two bytes has no room in one.
    return written.size() == 1 ? written.front() : ' ';
}

}  // namespace lingotrove
