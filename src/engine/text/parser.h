#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace lingotrove {

/// Turns "##" into '#', "#C" into LF, "#L" into CR and "#T" into TAB. Any other '#' stays as it is.
std::string QoDecodeEscapes(std::string field);
std::wstring QoDecodeWideEscapes(std::wstring field);

/// Hands out the fields of a line one after the other, exactly as they stand. Behind the last come empty ones.
template <typename Char>
class FieldParser {
public:
    using Text = std::basic_string<Char>;
    using TextView = std::basic_string_view<Char>;

    FieldParser() = default;
    explicit FieldParser(TextView text, Char separator = '\t') : Separator(separator), m_text(text) {}

    void SetText(TextView text);

    /// True once the last field has been read; the empty one behind a final separator does not count.
    bool Eof() const { return m_position >= m_text.size(); }

    std::string ReadString();
    Text ReadWideString() requires std::same_as<Char, wchar_t> { return ReadField(); }

    /// The field as a one-character setting of a locale: its first character that sets no direction, or a blank.
    char ReadChar();
    int ReadInteger();
    int ReadIntegerDef(int fallback);

    /// Takes "0", "false", "no", "1", "true" and "yes" in any case, and raises for anything else.
    bool ReadBoolean();

    /// Reads a field into each variable, as the kind of value that its type calls for.
    void Read(auto&... fields) { (ReadInto(fields), ...); }

    void SkipField() { NextField(); }

    Char Separator = '\t';
    bool ConvertEscapes = false;

    /// The code page in which the fields of a UTF-16 line are handed out. Those of an 8-bit line are never converted.
    int CodePage = 0;

private:
    void ReadInto(std::string& field) { field = ReadString(); }
    void ReadInto(char& field) { field = ReadChar(); }
    void ReadInto(bool& field) { field = ReadBoolean(); }

    template <typename Number>
    void ReadInto(Number& field) {
        field = static_cast<Number>(ReadInteger());
    }

    Text ReadField();
    TextView NextField();

    Text m_text;
    std::size_t m_position = 0;
};

using TQoStringParser = FieldParser<char>;
using TQoAnsiParser = TQoStringParser;
using TQoWideParser = FieldParser<wchar_t>;

}  // namespace lingotrove
