/*
 * Feeds delimited lines to the narrow and wide field parsers and checks splitting, escapes, typed
 * reads and code page conversion. Each read takes the next field, so the order of the calls in a
 * test follows the order of the fields in its text.
 */
#include "engine/text/parser.h"

#include <vector>

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using Fields = std::vector<std::string>;

template <typename Char>
Fields Split(FieldParser<Char> parser, bool convertEscapes) {
    parser.ConvertEscapes = convertEscapes;
    Fields fields;
    while (!parser.Eof()) {
        fields.push_back(parser.ReadString());
    }
    // Reading past the end gives an empty text and does not raise.
    EXPECT_EQ(parser.ReadString(), "");
    return fields;
}

TEST(Parser, SplitsLinesAndDecodesEscapesAlikeInBothWidths) {
    // A trailing tab opens no further field. Escapes decode from left to right, so "##C" is "#"
    // followed by a plain C. Unknown ones such as "#x" stay as they are, and a "#" in front of a
    // tab does not swallow the delimiter.
    const struct {
        std::string line;
        bool convert;
        Fields fields;
    } cases[] = {
        {"", false, {}},
        {"a\t\t b ", false, {"a", "", " b "}},
        {"a\t", false, {"a"}},
        {"x#Ty\t##", false, {"x#Ty", "##"}},
        {"x#Ty\t##C\t#C#L", true, {"x\ty", "#C", "\n\r"}},
        {"#x#c\tabc#\tT", true, {"#x#c", "abc#", "T"}},
    };
    for (const auto& [line, convert, fields] : cases) {
        EXPECT_EQ(Split(TQoStringParser(line), convert), fields) << line;
        EXPECT_EQ(Split(TQoWideParser(ToWide(line)), convert), fields) << line;
    }
}

TEST(Parser, ReadsNumbersCharactersAndBooleans) {
    TQoStringParser parser("-12,abc,abc,xy,,No,FALSE,0,Yes,TRUE,1", ',');
    EXPECT_EQ(parser.ReadInteger(), -12);
    // The default and the error both use up their "abc", which is why ReadChar then meets "xy". It
    // takes the whole field for one character, and an empty field gives a space.
    EXPECT_EQ(parser.ReadIntegerDef(7), 7);
    EXPECT_RAISES(parser.ReadInteger(), EConvertError, "'abc' is not a valid integer value");
    EXPECT_EQ(parser.ReadChar(), 'x');
    EXPECT_EQ(parser.ReadChar(), ' ');
    for (const bool value : {false, false, false, true, true, true}) {
        EXPECT_EQ(parser.ReadBoolean(), value);
    }

    // Near misses: neither spaces nor leading zeros are trimmed before the comparison.
    for (const std::string word : {" 1", "01", "", "y"}) {
        parser.SetText(word);
        EXPECT_RAISES(parser.ReadBoolean(), Exception, word + " is not a boolean value");
    }
}

TEST(Parser, ConvertsWideFieldsToItsCodePage) {
    TQoWideParser parser(L"Да\tДа\tДа");
    EXPECT_EQ(parser.ReadString(), "??");
    // The code page applies at each read, so it may change between fields; ReadWideString bypasses
    // it.
    parser.CodePage = 1251;
    EXPECT_EQ(parser.ReadString(), "\xC4\xE0");
    EXPECT_EQ(parser.ReadWideString(), L"Да");
}

}  // namespace
}  // namespace lingotrove::test
