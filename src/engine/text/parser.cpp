#include "engine/text/parser.h"

#include <algorithm>
#include <utility>

#include "engine/text/code_pages.h"
#include "platform/base/errors.h"
#include "platform/base/locale_info.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// What '#' and the character behind it stand for; NUL when they are no escape.
constexpr char Unescape(int letter) {
    switch (letter) {
    case '#':
        return '#';
    case 'C':
        return '\n';
    case 'L':
        return '\r';
    case 'T':
        return '\t';
    default:
        return '\0';
    }
}

template <typename Char>
std::basic_string<Char> DecodeEscapes(std::basic_string<Char> field) {
    std::size_t size = std::min(field.find('#'), field.size());
    for (std::size_t i = size; i < field.size(); ++i) {
        const char escaped = field[i] == '#' ? Unescape(field[i + 1]) : '\0';
        field[size++] = escaped ? escaped : field[i];
        i += escaped ? 1 : 0;
    }
    field.resize(size);
    return field;
}

}  // namespace

std::string QoDecodeEscapes(std::string field) {
    return DecodeEscapes(std::move(field));
}

std::wstring QoDecodeWideEscapes(std::wstring field) {
    return DecodeEscapes(std::move(field));
}

template <typename Char>
void FieldParser<Char>::SetText(TextView text) {
    m_text = text;
    m_position = 0;
}

template <typename Char>
std::string FieldParser<Char>::ReadString() {
    if constexpr (std::same_as<Char, wchar_t>) {
        return QoWideToString(ReadWideString(), CodePage);
    } else {
        return ReadField();
    }
}

template <typename Char>
char FieldParser<Char>::ReadChar() {
    if constexpr (std::same_as<Char, wchar_t>) {
        return SettingChar(ReadWideString(), CodePage);
    } else {
        return SettingChar(ReadField());
    }
}

template <typename Char>
int FieldParser<Char>::ReadInteger() {
    return StrToInt(ReadString());
}

template <typename Char>
int FieldParser<Char>::ReadIntegerDef(int fallback) {
    return StrToIntDef(ReadString(), fallback);
}

template <typename Char>
bool FieldParser<Char>::ReadBoolean() {
    const std::string word = ReadString();
    if (word == "0" || SameText(word, "false") || SameText(word, "no")) {
        return false;
    }
    if (word == "1" || SameText(word, "true") || SameText(word, "yes")) {
        return true;
    }
    throw Exception(word + " is not a boolean value");
}

template <typename Char>
auto FieldParser<Char>::ReadField() -> Text {
    if (!ConvertEscapes) {
        return Text(NextField());
    }
    if constexpr (std::same_as<Char, wchar_t>) {
        return QoDecodeWideEscapes(Text(NextField()));
    } else {
        return QoDecodeEscapes(Text(NextField()));
    }
}

template <typename Char>
auto FieldParser<Char>::NextField() -> TextView {
    if (Eof()) {
        return {};
    }
    const TextView rest = TextView(m_text).substr(m_position);
    const TextView field = rest.substr(0, rest.find(Separator));
    m_position += field.size() + 1;
    return field;
}

template class FieldParser<char>;
template class FieldParser<wchar_t>;

}  // namespace lingotrove
