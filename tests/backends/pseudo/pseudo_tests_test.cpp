/*
 * Checks the classes that make a mock translation of a text by covering it, cutting it to a
 * minimum, or changing its letters and length to suit a code page. Results are bytes in that code
 * page, so some checks convert them with ToWide before comparing. What the classes report about
 * themselves through Describe is checked last.
 */
#include "backends/pseudo/pseudo_tests.h"

#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace lingotrove::test {
namespace {

TEST(PseudoTests, CoverAndMinimumKeepNothingOfTheText) {
    EXPECT_EQ(TQoCoverTest('.').Translate("&a b"), "....");
    EXPECT_EQ(TQoMinimumTest("xy").Translate("File"), "xy");
    EXPECT_EQ(TQoMinimumTest("xy").Translate(""), "");
    // With no replacement given, the first character is kept, and an ampersand is passed over
    // unless it is all there is.
    EXPECT_EQ(TQoMinimumTest("").Translate("&File"), "F");
    EXPECT_EQ(TQoMinimumTest("").Translate("&"), "&");
}

TEST(PseudoTests, SingleByteOptionsApplyInOrder) {
    // OK may grow by 200 percent, four characters: three fillers and the final X. Braces use the
    // same allowance, so the enclosed OK is also six long; A may gain two, which the braces use
    // up, yet X is still added. Alternating makes HeÄä of the fourth word, and upper case then
    // changes the e but not the last ä.
    const struct {
        int codePage;
        TQoSinglebyteTestOptions options;
        const char* text;
        const wchar_t* expected;
    } kCases[]{
        {1252, {qostExpand}, "OK", L"OK___X"},
        {1252, {qostExpand}, "", L"X"},
        {1252, {qostExpand, qostEnclose}, "OK", L"{OK_X}"},
        {1252, {qostExpand, qostEnclose}, "A", L"{AX}"},
        {1252,
         {qostAlternateCase},
         "\xE4"
         "ELLO",
         L"ÄeLlO"},
        {1252, {qostAlternateCase, qostUpperCase}, "he\xE4\xE4", L"HEÄä"},
        {1252, {}, "Away", L"Away"},
        {1252, {qostDiacritic}, "AEIOUY aeiouy b", L"ÄÊÏÖÜŸ äêïöüÿ b"},
        {1250, {qostDiacritic}, "AEIOUY aeiouy b", L"ÄĘÎÖÚÝ äęîöúý b"},
        {1254, {qostDiacritic}, "Away", L"Away"},
        {1251, {}, "AZ az1", L"АЩ ащ1"},
        {1253, {qostUpperCase, qostExpand}, "az", L"ΑΪ___X"},
        {1253, {}, "az", L"αϊ"},
    };
    for (const auto& [codePage, options, text, expected] : kCases) {
        EXPECT_EQ(ToWide(TQoSinglebyteTest(codePage, options).Translate(text), codePage), expected);
    }
}

TEST(PseudoTests, ShortTextsGrowTheMost) {
    const TQoSinglebyteTest test(1252, {qostExpand});
    // The pairs mark the ends of each step: 200 percent up to 5 characters, 100 to 10, 70 to 20,
    // 50 to 30, 30 to 50, and 20 at 51. Fractions are dropped: 11 would gain 7.7, gains 7 and
    // becomes 18.
    const std::pair<std::size_t, std::size_t> kLengths[]{
        {5, 15}, {6, 12}, {10, 20}, {11, 18}, {20, 34}, {21, 31}, {30, 45}, {31, 40}, {50, 65}, {51, 61},
    };
    for (const auto& [length, expanded] : kLengths) {
        EXPECT_EQ(test.Translate(std::string(length, 'a')).size(), expanded);
    }
    // A negative percentage adds no filler and cuts nothing off, but the final X still comes.
    EXPECT_EQ(TQoSinglebyteTest(1252, {qostExpand}, {{-500}}).Translate("OK"), "OKX");
    EXPECT_THROW(TQoSinglebyteTest(1252, {qostExpand}, {{INT_MAX}}).Translate("OK"), ERangeError);
}

TEST(PseudoTests, OtherScriptsGetTheirOwnForms) {
    for (const int codePage : {932, 936, 949, 950}) {
        EXPECT_EQ(ToWide(TQoMultibyteTest(codePage, true).Translate("09AZavwz(%)=?\t"), codePage),
                  L"０９ＡＺａｖｗｚ（％）＝？\t");
        EXPECT_EQ(ToWide(TQoMultibyteTest(codePage, true).Translate(" "), codePage),
                  codePage == 932 ? L" " : L"\u3000");
    }
    // The exclamation mark and the tilde are the ends of the converted range; the delete character
    // just past it stays.
    EXPECT_EQ(TQoMultibyteTest(932, true).Translate("!~\x7F"), "\x81\x49\x81\x60\x7F");
    EXPECT_EQ(TQoMultibyteTest(949, true).Translate("!~\x7F"), "\xA3\xA1\xA3\xFE\x7F");
    EXPECT_EQ(TQoMultibyteTest(950, true).Translate("!~\x7F"), "\xA1\x54\xA1\x5C\x7F");
    EXPECT_EQ(TQoMultibyteTest(932, false).Translate("Az"), "Az");
    EXPECT_EQ(TQoMultibyteTest(1361, true).Translate("Az"), "Az");

    // The expected literal is split because a hex escape would otherwise swallow the 1 as another
    // digit.
    EXPECT_EQ(TQoBidirectionalTest(1255).Translate("Az aZ1"),
              "\xE0\xF9 \xE0\xF9"
              "1");
    EXPECT_EQ(TQoBidirectionalTest(1256).Translate("Az aZ"), "\xC1\xDA \xC1\xDA");
    EXPECT_EQ(TQoBidirectionalTest(1252).Translate("Az"), "Az");
}

TEST(PseudoTests, DescribeTheLanguageThatTheyPretendToBe) {
    const auto describe = [](const TQoTest& test) {
        const TestDescription description = test.Describe();
        return std::tuple(description.Name, description.PrimaryLanguage, description.SubLanguage,
                          description.PureASCII);
    };
    EXPECT_EQ(describe(TQoSinglebyteTest(1252, {qostDiacritic})), std::tuple("Test (Singlebyte)", 11, 0, false));
    EXPECT_EQ(describe(TQoMultibyteTest(950, true)), std::tuple("Test (Traditional Chinese)", 4, 3, false));
    EXPECT_EQ(describe(TQoMultibyteTest(950, false)), std::tuple("Test (Multibyte)", 9, 0, true));
    // PureASCII is false here although this code page leaves Az unchanged: it follows the flag,
    // not the outcome.
    EXPECT_EQ(describe(TQoMultibyteTest(1361, true)), std::tuple("", 9, 0, false));
}

}  // namespace
}  // namespace lingotrove::test
