/*
 * Calls the language helpers directly with literal ids: building and splitting ids, finding code
 * pages and charsets, converting text and choosing a keyboard layout. Most checks need no setup,
 * but the code page and keyboard ones also depend on what the running Windows offers.
 */
#include "engine/text/code_pages.h"

#include <array>
#include <utility>

#include <gmock/gmock.h>

#include "engine/text/identifiers.h"
#include "engine/text/keyboard.h"

namespace lingotrove::test {
namespace {

TEST(NationalLanguage, IdentifiersAreBuiltSplitAndClassedByScript) {
    // Language 7 with sub-language 1 is 0x0407, and sort id 1 adds 0x10000. The split below must
    // mask that part off: 0x0C0A >> 10 is 3.
    EXPECT_EQ(QoMakeLCID(QoMakeLangID(7, 1), 1), 0x10407);
    EXPECT_EQ(QoGetPrimaryFromLocale(0x10C0A), 10);
    EXPECT_EQ(QoGetSubFromLocale(0x10C0A), 3);
    for (const int locale : {0x0401, 0x040D, 0x0429}) {
        EXPECT_TRUE(QoIsLocaleBidirectional(locale)) << locale;
    }
    for (const int locale : {0x0804, 0x0411, 0x0412}) {
        EXPECT_TRUE(QoIsLocaleMultiByte(locale)) << locale;
    }
    EXPECT_TRUE(QoIsLocaleSingleByte(0x0419));
}

TEST(NationalLanguage, CodePagesAndCharsetsComeFromTheSystemOrTheTables) {
    // No system knows a sub-language 63, and Hindi has no ANSI code page.
    for (const auto& [language, codePage] : {std::pair{0x0419, 1251},
                                             {0x0404, 950},
                                             {0x0439, 1252},
                                             {QoMakeLangID(LANG_CHINESE, 63), 936},
                                             {QoMakeLangID(LANG_SERBIAN, 63), 1251},
                                             {QoMakeLangID(LANG_THAI, 63), 874}}) {
        EXPECT_EQ(QoLangIdToCodePage(language), codePage) << language;
    }
    // An ANSI code page has a charset of its own. The OEM page 437 has none and gives 1,
    // DEFAULT_CHARSET, while 0 gives ANSI_CHARSET.
    for (const auto& [codePage, charset] : {std::pair{1361, 130}, {1251, 204}, {1252, 0}, {437, 1}, {0, 0}}) {
        EXPECT_EQ(QoCodePageToCharset(codePage), charset) << codePage;
    }
    EXPECT_THAT(QoGetLocaleCharsetInfo(0x0411), testing::FieldsAre(SHIFTJIS_CHARSET, 932));
    EXPECT_THAT(QoGetLocaleCharsetInfo(0x040D), testing::FieldsAre(HEBREW_CHARSET, 1255));
    EXPECT_THAT(QoGetLocaleCharsetInfo(0xFFFF), testing::FieldsAre(ANSI_CHARSET, 1252));

    EXPECT_TRUE(QoIsCodePageSupportedBySystem(0));
    EXPECT_TRUE(QoIsCodePageSupportedBySystem(932));
    EXPECT_FALSE(QoIsCodePageSupportedBySystem(4711));
}

TEST(NationalLanguage, TextIsConvertedInTheNamedCodePage) {
    EXPECT_EQ(QoWideToString(L"\x0414\x0430", 1251), "\xC4\xE0");
    // Two bytes form one character here; read in a single-byte code page they would become two.
    EXPECT_EQ(QoStringToWide("\x93\xFA", 932), L"\x65E5");

    // Filled with x so that a missing terminator shows: the comparison would run on past "ab".
    std::array<wchar_t, 4> buffer{L'x', L'x', L'x', L'x'};
    EXPECT_STREQ(QoWStrPCopy(buffer.data(), L"ab"), L"ab");
}

TEST(NationalLanguage, TheKeyboardOfTheExactLanguageWinsOverOneOfItsPrimary) {
    // The low word of a layout handle is its language id, the part that the choice goes by.
    const auto layout = [](LONG value) { return static_cast<HKL>(LongToHandle(value)); };
    const std::array layouts{layout(0x04090409), layout(0x04070407), layout(0x08070807)};
    // The exact match wins although 0x0407, of the same primary, stands before it. Without an
    // exact match, 0x0C07 takes the first layout of primary 7.
    EXPECT_EQ(ChooseKeyboardLayout(layouts, 0x0807), layouts[2]);
    EXPECT_EQ(ChooseKeyboardLayout(layouts, 0x0C07), layouts[1]);
    EXPECT_EQ(ChooseKeyboardLayout(layouts, 0x040C), nullptr);

    const HKL atStart = ::GetKeyboardLayout(0);
    // Where no French layout is loaded, the call hands back the active layout and leaves it
    // active.
    EXPECT_EQ(QoSetKeyboardLayout(0x040C), atStart);
    EXPECT_EQ(::GetKeyboardLayout(0), atStart);
}

}  // namespace
}  // namespace lingotrove::test
