#include "backends/odbc/table_name.h"

#include <windows.h>

#include <string>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// A character of a plain name; `first` tells whether it begins one.
bool IsNameCharacter(std::string_view character, bool first) {
    const char c = character.front();
    if (static_cast<unsigned char>(c) < 0x80) {
        return IsAsciiLetterOrDigit(c) || c == '_' || (!first && (c == '$' || c == '@'));
    }
    // Some data sources take a blank of another script, such as a no-break space, for white space.
    const std::wstring wide = ToWide(character);
    WORD type = 0;
    return wide.size() == 1 && ::GetStringTypeW(CT_CTYPE1, wide.data(), 1, &type) && (type & (C1_ALPHA | C1_DIGIT));
}

/// Reads a name without quotes from `position`, and gives where it ends.
std::size_t ReadPlain(std::string_view name, std::size_t position) {
    const std::size_t start = position;
    while (position < name.size()) {
        const std::string_view character = name.substr(position, CharLength(name, position));
        if (!IsNameCharacter(character, position == start)) {
            break;
        }
        position += character.size();
    }
    return position;
}

/// Reads an enclosed name from the opening at `position`, and gives where it ends, or npos when it does not.
std::size_t ReadEnclosed(std::string_view name, std::size_t position, std::string_view open, std::string_view close) {
    // Not every data source reads brackets as quotes, nor every driver that splits a text into statements the quotes
    // as its data source does, so what would end a statement or begin a comment outside them is refused inside too.
    std::string_view previous;
    for (position += open.size(); position < name.size();) {
        const std::string_view character = name.substr(position, CharLength(name, position));
        if (name.substr(position).starts_with(close)) {
            position += close.size();
            if (!name.substr(position).starts_with(close)) {
                return position;
            }
            position += close.size();
            previous = close;
            continue;
        }
        const char c = character.front();
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F || c == ';' || (previous == "-" && c == '-') ||
            (previous == "/" && c == '*')) {
            return std::string_view::npos;
        }
        previous = character;
        position += character.size();
    }
    return std::string_view::npos;
}

}  // namespace

bool IsTableName(std::string_view name, std::string_view quote) {
    for (std::size_t position = 0, part = 0;; ++part) {
        const std::string_view rest = name.substr(position);
        std::size_t end = std::string_view::npos;
        if (!quote.empty() && rest.starts_with(quote)) {
            end = ReadEnclosed(name, position, quote, quote);
        } else if (rest.starts_with('[')) {
            end = ReadEnclosed(name, position, "[", "]");
        } else {
            end = ReadPlain(name, position);
            // An empty part is a qualifier left out between two others.
            if (end == position && (part == 0 || end == name.size())) {
                return false;
            }
        }
        if (end == std::string_view::npos) {
            return false;
        }
        if (end == name.size()) {
            return true;
        }
        if (name[end] != '.') {
            return false;
        }
        position = end + 1;
    }
}

}  // namespace lingotrove
