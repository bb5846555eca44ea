#include "platform/base/text.h"

#include <windows.h>

#include <algorithm>
#include <charconv>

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
    std::size_t size = WriteAnsi(text, ansi, codePage);
    if (size == 0) {
        ansi.resize(WriteAnsi(text, {}, codePage));
        size = WriteAnsi(text, ansi, codePage);
    }
    ansi.resize(size);
    return ansi;
}

std::size_t WriteAnsi(std::wstring_view text, std::span<char> room, int codePage) {
    return ::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), room.data(),
                                 static_cast<int>(room.size()), nullptr, nullptr);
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
