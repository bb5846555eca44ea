#include "platform/base/text.h"

#include <array>
#include <optional>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "support/code_page_reach.h"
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

TEST(Text, WritesWhatACodePageLacksAsCloselyAsItCan) {
    const std::tuple<const wchar_t*, int, const char*> cases[] = {
        // A letter that the code page lacks is its base and marks, composed or not as it came.
        {L"Ti\u1EBFng Vi\u1EC7t", 1258, "Ti\xEA\xECng Vi\xEA\xF2t"},
        {L"T\u1ED5ng c\u1ED9ng", 1258, "T\xF4\xD2ng c\xF4\xF2ng"},
        {L"To\u0302\u0309ng co\u0323\u0302ng", 1258, "T\xF4\xD2ng c\xF4\xF2ng"},
        {L"\u0110\u1EB7t h\u00E0ng", 1258, "\xD0\xE3\xF2t h\xE0ng"},
        // A space that the code page lacks is its no-break space, or a blank where it has none.
        {L"\u0418\u0442\u043E\u0433\u043E 1\u202F234", 1251,
         "\xC8\xF2\xEE\xE3\xEE 1\xA0"
         "234"},
        {L"Total\u202F:", 1252, "Total\xA0:"},
        {L"a\u2009b", 932, "a b"},
        // What has no close form is what the system makes of it.
        {L"\u20BD", 1251, "?"},
        {L"\u20BD", 65001, "\xE2\x82\xBD"},
    };
    for (const auto& [text, codePage, expected] : cases) {
        EXPECT_EQ(ToAnsi(text, codePage), expected) << codePage;
        std::array<char, 64> room{};
        EXPECT_EQ(std::string_view(room.data(), WriteAnsi(text, room, codePage)), expected) << codePage;
    }
    // The close form takes more bytes than the text has units.
    std::array<char, 4> room{};
    EXPECT_EQ(WriteAnsi(L"T\u1ED5ng", room, 1258), 0U);
    EXPECT_EQ(WriteAnsi(L"Tong", room, 1258), 4U);
}

TEST(Text, WritesEveryCharacterThatACodePageCanHoldSoThatItReadsBack) {
    for (const int codePage : {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        const Reach reach(codePage);
        int held = 0;
        for (const auto& [first, last] : {std::pair{0xA0, 0x24F}, {0x370, 0x4FF}, {0x1E00, 0x1EFF}, {0x2000, 0x206F}}) {
            for (int code = first; code <= last; ++code) {
                const auto unit = static_cast<wchar_t>(code);
                const std::wstring text{L'x', unit, L'y'};
                if (reach.Holds(text)) {
                    ++held;
                    EXPECT_EQ(Comparable(ToWide(ToAnsi(text, codePage), codePage)), Comparable(text))
                        << codePage << " U+" << std::hex << static_cast<int>(unit);
                }
            }
        }
        EXPECT_GT(held, 20) << codePage;
    }
}

TEST(Text, TakesACharacterAsOneByteOnlyWhereTheCodePageHasOneForIt) {
    const auto isSpace = [](wchar_t unit) {
        WORD type = 0;
        return ::GetStringTypeW(CT_CTYPE1, &unit, 1, &type) && (type & C1_SPACE) != 0;
    };
    for (const int codePage : {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        // The characters of one byte, as the code page itself reads them.
        std::set<wchar_t> single;
        for (int byte = 1; byte < 0x100; ++byte) {
            const char bytes[] = {static_cast<char>(byte)};
            wchar_t unit = 0;
            if (!::IsDBCSLeadByteEx(codePage, byte) && ::MultiByteToWideChar(codePage, 0, bytes, 1, &unit, 1) == 1) {
                single.insert(unit);
            }
        }
        const auto readBack = [&](char byte) {
            wchar_t unit = 0;
            ::MultiByteToWideChar(codePage, 0, &byte, 1, &unit, 1);
            return unit;
        };
        const auto heldInTwoBytes = [&](wchar_t unit) {
            char bytes[2] = {};
            BOOL lacking = FALSE;
            return ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, 2, nullptr, &lacking) == 2 &&
                   !lacking;
        };
        for (const auto& [first, last] : {std::pair{0x20, 0x24F},
                                          {0x370, 0x6FF},
                                          {0xE00, 0xE7F},
                                          {0x2000, 0x206F},
                                          {0x3000, 0x303F},
                                          {0xFF00, 0xFF9F}}) {
            for (int code = first; code <= last; ++code) {
                const auto unit = static_cast<wchar_t>(code);
                wchar_t composed[4] = {};
                const bool one = ::NormalizeString(NormalizationC, &unit, 1, composed, 4) == 1;
                const std::optional<char> byte = ToAnsiChar({&unit, 1}, codePage);
                const auto trace = testing::Message() << codePage << " U+" << std::hex << code;
                if (one && single.contains(composed[0])) {
                    ASSERT_TRUE(byte) << trace;
                    EXPECT_EQ(readBack(*byte), composed[0]) << trace;
                } else if (isSpace(unit) && !heldInTwoBytes(unit)) {
                    ASSERT_TRUE(byte) << trace;
                    EXPECT_TRUE(isSpace(readBack(*byte))) << trace;
                } else {
                    EXPECT_EQ(byte, std::nullopt) << trace;
                }
            }
        }
    }

    const std::tuple<const wchar_t*, int, std::optional<char>> cases[] = {
        {L"", 1252, '\0'},
        {L"Yes", 1252, 'Y'},
        {L"e\u0301,", 1252, '\xE9'},
        {L"\u00E9", 1251, std::nullopt},
        {L"\U0001F600", 1252, std::nullopt},
        {L"\u3001", 936, std::nullopt},
        {L"\uFF61", 932, '\xA1'},
    };
    for (const auto& [text, codePage, expected] : cases) {
        EXPECT_EQ(ToAnsiChar(text, codePage), expected) << codePage;
    }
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
