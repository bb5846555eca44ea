#include "platform/base/text.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/base/errors.h"

namespace lingotrove {
namespace {

constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

std::string ChangeCase(std::string_view text, char (*change)(char)) {
    std::string result(text);
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        result[i] = change(text[i]);
    }
    return result;
}

/// UTF-7, UTF-8 and a few others take none of the flags that tell what a code page lacks, and lack nothing.
bool TellsWhatItLacks(int codePage) {
    const auto page = static_cast<UINT>(codePage == CP_ACP || codePage == CP_THREAD_ACP ? ::GetACP() : codePage);
    return page != CP_UTF7 && page != CP_UTF8 && page != CP_SYMBOL && page != 54936 && (page < 50220 || page > 50229) &&
           (page < 57002 || page > 57011);
}

/// The system's own conversion, with its look-alikes and its '?'.
std::size_t WriteSystem(std::wstring_view text, std::span<char> room, int codePage) {
    return ::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), room.data(),
                                 static_cast<int>(room.size()), nullptr, nullptr);
}

struct Written {
    std::size_t size = 0;  ///< 0 when the room is too small or the code page unknown
    bool lacking = false;  ///< some character was written as '?' or a look-alike
};

/// The ANSI code pages, and UTF-8, write ASCII as it is.
bool KeepsAscii(int codePage) {
    constexpr std::array kOthers{CP_ACP, 874, 932, 936, 949, 950, CP_UTF8};
    return (codePage >= 1250 && codePage <= 1258) || std::ranges::find(kOthers, codePage) != kOthers.end();
}

/// Writes each character as the code page holds it, with no look-alikes; with no room it only counts.
Written WriteExactly(std::wstring_view text, std::span<char> room, int codePage) {
    // The system's conversion is slower when it must tell what it lacks, and nearly every text of a program is ASCII.
    if (KeepsAscii(codePage) && std::ranges::all_of(text, [](wchar_t unit) { return unit < 0x80; })) {
        if (room.size() < text.size()) {
            return {room.empty() ? text.size() : 0};
        }
        std::ranges::transform(text, room.begin(), [](wchar_t unit) { return static_cast<char>(unit); });
        return {text.size()};
    }
    const bool tells = TellsWhatItLacks(codePage);
    BOOL lacking = FALSE;
    const int size =
        ::WideCharToMultiByte(codePage, tells ? WC_NO_BEST_FIT_CHARS : 0, text.data(), static_cast<int>(text.size()),
                              room.data(), static_cast<int>(room.size()), nullptr, tells ? &lacking : nullptr);
    return {static_cast<std::size_t>(size), lacking != FALSE};
}

std::optional<std::string> WrittenExactly(std::wstring_view text, int codePage) {
    std::string bytes(WriteExactly(text, {}, codePage).size, '\0');
    const Written written = WriteExactly(text, bytes, codePage);
    return written.size > 0 && !written.lacking ? std::optional(std::move(bytes)) : std::nullopt;
}

std::wstring Normalized(NORM_FORM form, std::wstring_view text) {
    std::wstring result(text.size() * 4 + 8, L'\0');
    const int size = ::NormalizeString(form, text.data(), static_cast<int>(text.size()), result.data(),
                                       static_cast<int>(result.size()));
    result.resize(std::max(size, 0));
    return result;
}

WORD CharacterType(DWORD kind, wchar_t unit) {
    WORD type = 0;
    return ::GetStringTypeW(kind, &unit, 1, &type) ? type : 0;
}

/// A letter as its base and combining marks, with as many of the marks joined to the base as the code page holds; or
/// a character as the one that it stands for, as the Greek question mark for a semicolon.
std::optional<std::string> WrittenAsMarks(std::wstring_view character, int codePage) {
    const std::wstring parts = Normalized(NormalizationD, character);
    if (parts.empty()) {
        return {};
    }
    std::wstring base = parts.substr(0, 1);
    std::wstring marks;
    for (const wchar_t mark : std::wstring_view(parts).substr(1)) {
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

/// One character as the code page holds it, or as its no-break space, or as its base and marks; nothing when the
/// code page has none of these forms for it.
std::optional<std::string> WrittenFaithfully(std::wstring_view character, int codePage) {
    if (std::optional<std::string> bytes = WrittenExactly(character, codePage)) {
        return bytes;
    }
    if (character.size() == 1 && (CharacterType(CT_CTYPE1, character.front()) & C1_SPACE) != 0) {
        return WrittenExactly(L"\u00A0", codePage).value_or(" ");
    }
    return WrittenAsMarks(character, codePage);
}

/// One character as the code page can best write it: a unit or a surrogate pair, with the combining marks after it.
std::string WriteCharacter(std::wstring_view character, int codePage) {
    if (std::optional<std::string> bytes = WrittenFaithfully(character, codePage)) {
        return *std::move(bytes);
    }
    std::string system(WriteSystem(character, {}, codePage), '\0');
    system.resize(WriteSystem(character, system, codePage));
    return system;
}

std::size_t CharacterUnits(std::wstring_view text, std::size_t position) {
    std::size_t end = position + (IS_HIGH_SURROGATE(text[position]) && position + 1 < text.size() ? 2 : 1);
    while (end < text.size() && (CharacterType(CT_CTYPE3, text[end]) & C3_NONSPACING) != 0) {
        ++end;
    }
    return end - position;
}

/// The system's own conversion writes '?' or a look-alike for what the code page holds only in another form.
std::string WriteClosely(std::wstring_view text, int codePage) {
    std::string written;
    for (std::size_t i = 0, units = 0; i < text.size(); i += units) {
        units = CharacterUnits(text, i);
        written += WriteCharacter(text.substr(i, units), codePage);
    }
    return written;
}

}  // namespace

std::wstring ToWide(std::string_view text, int codePage) {
    if (text.empty()) {
        return {};
    }
    // No code page makes more UTF-16 units than it has bytes.
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string ToAnsi(std::wstring_view text, int codePage) {
    if (text.empty()) {
        return {};
    }
    // Most texts take a byte for each unit, and so one call.
    std::string ansi(text.size(), '\0');
    Written written = WriteExactly(text, ansi, codePage);
    if (written.size == 0) {
        ansi.resize(WriteExactly(text, {}, codePage).size);
        if (ansi.empty()) {
            return {};
        }
        written = WriteExactly(text, ansi, codePage);
    }
    if (written.lacking) {
        return WriteClosely(text, codePage);
    }
    ansi.resize(written.size);
    return ansi;
}

std::size_t WriteAnsi(std::wstring_view text, std::span<char> room, int codePage) {
    if (text.empty() || room.empty()) {
        return 0;
    }
    const Written written = WriteExactly(text, room, codePage);
    if (written.size == 0 || !written.lacking) {
        return written.size;
    }
    const std::string closely = WriteClosely(text, codePage);
    if (closely.size() > room.size()) {
        return 0;
    }
    return std::ranges::copy(closely, room.begin()).out - room.begin();
}

std::optional<char> ToAnsiChar(std::wstring_view text, int codePage) {
    if (text.empty()) {
        return '\0';
    }
    const std::optional<std::string> written = WrittenFaithfully(text.substr(0, CharacterUnits(text, 0)), codePage);
    return written && written->size() == 1 ? std::optional(written->front()) : std::nullopt;
}

std::size_t CharLength(std::string_view text, std::size_t position) {
    const char first = text[position];
    return !IsAscii(first) && position + 1 < text.size() && ::IsDBCSLeadByte(static_cast<BYTE>(first)) ? 2 : 1;
}

std::string_view Truncate(std::string_view text, std::size_t bytes) {
    std::size_t end = 0;
    while (end < text.size() && end + CharLength(text, end) <= bytes) {
        end += CharLength(text, end);
    }
    return text.substr(0, end);
}

std::size_t FindLastOf(std::string_view text, std::string_view characters) {
    std::size_t last = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (characters.find(text[i]) != std::string_view::npos) {
            last = i;
        }
    }
    return last;
}

std::string UpperCase(std::string_view text) {
    return ChangeCase(text, ToUpper);
}

std::string LowerCase(std::string_view text) {
    return ChangeCase(text, ToLower);
}

bool SameText(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (ToUpper(left[i]) != ToUpper(right[i])) {
            return false;
        }
        if (CharLength(left, i) == 2 && (++i, left[i] != right[i])) {
            return false;
        }
    }
    return true;
}

int AnsiCompareText(std::string_view left, std::string_view right) {
    if (left.empty() || right.empty()) {
        return left.compare(right);
    }
    return ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(), static_cast<int>(left.size()),
                            right.data(), static_cast<int>(right.size())) -
           CSTR_EQUAL;
}

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> TryStrToInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

int StrToIntDef(std::string_view text, int fallback) {
    return TryStrToInt(text).value_or(fallback);
}

int StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) {
        return *value;
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace lingotrove
