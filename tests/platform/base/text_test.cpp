#include "platform/base/text.h"

#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

TEST(Text, ReadsOnlyWholeDecimalIntegers) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"07", 7},  {"  -12", -12}, {"+5", 5},   {"-2147483648", INT_MIN}, {"2147483648", {}}, {"", {}},
        {"1 ", {}}, {"+-1", {}},    {"1.5", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TryStrToInt(text), expected) << text;
    }
    EXPECT_RAISES(StrToInt("abc"), EConvertError, "'abc' is not a valid integer value");
}

TEST(Text, ConvertsInTheNamedCodePage) {
    EXPECT_EQ(ToAnsi(L"a\u65E5\u672C", 932), "a\x93\xFA\x96\x7B");
    EXPECT_EQ(ToWide("a\x93\xFA\x96\x7B", 932), L"a\u65E5\u672C");
    EXPECT_EQ(ToAnsi(std::wstring(L"\u0416\0x", 3), 1251), std::string("\xC6\0x", 3));
    EXPECT_EQ(ToAnsi(L"text", 12345), "");
}

TEST(TextCp932, NeverTakesASecondByteForACharacter) {
    // The second bytes of these two characters are a backslash and the letter a.
    const std::string table = "\x95\\";
    const std::string katakana = "\x83\x61";

    EXPECT_EQ(ExtractFileName("C:\\data\\" + table + ".txt"), table + ".txt");
    EXPECT_EQ(UpperCase(katakana + "a"), katakana + "A");
    EXPECT_FALSE(SameText(katakana, "\x83\x41"));
    EXPECT_EQ(Truncate("a" + table, 2), "a");
}

}  // namespace
}  // namespace lingotrove::test
