#include "platform/base/locale_info.h"

#include <gtest/gtest.h>

namespace lingotrove::test {
namespace {

TEST(LocaleInfo, TextsAreWrittenAsCloselyAsTheLocalesCodePageCan) {
    const std::tuple<LCID, LCTYPE, const char*> cases[] = {
        // A narrow no-break space becomes the code page's no-break space.
        {0x0419, LOCALE_SLONGDATE, "dddd, d MMMM yyyy\xA0'\xE3'."},
        {0x0C0A, LOCALE_S2359, "p.\xA0m."},
        // A letter that the code page lacks is its nearest letter and the remaining mark.
        {0x042A, LOCALE_SNATIVELANGNAME, "Ti\xEA\xECng Vi\xEA\xF2t"},
        // A mark that the code page holds stays where the system puts it.
        {0x0401, LOCALE_SSHORTDATE, "d\xFE/M\xFE/yyyy"},
        // What the code page cannot write at all is what the system makes of it.
        {0x0419, LOCALE_SCURRENCY, "?"},
        {0x0411, LOCALE_SNATIVELANGNAME, "\x93\xFA\x96\x7B\x8C\xEA"},
    };
    for (const auto& [locale, item, expected] : cases) {
        EXPECT_EQ(GetLocaleText(locale, item), expected) << std::hex << locale << " " << item;
    }
    EXPECT_EQ(GetLocaleText(0xFFFF, LOCALE_SCURRENCY, "none"), "none");
}

TEST(LocaleInfo, ASeparatorIsItsFirstCharacterThatSetsNoDirectionAndFitsInOneByte) {
    const std::tuple<LCID, LCTYPE, char> cases[] = {
        {0x0401, LOCALE_SDATE, '/'},
        {0x0419, LOCALE_STHOUSAND, '\xA0'},
        {0x0407, LOCALE_SDECIMAL, ','},
        // Chinese (Singapore) separates its dates by the two-byte character for "year".
        {0x1004, LOCALE_SDATE, ' '},
        {0xFFFF, LOCALE_SDATE, ' '},
    };
    for (const auto& [locale, item, expected] : cases) {
        EXPECT_EQ(GetLocaleChar(locale, item), expected) << std::hex << locale << " " << item;
    }
}

}  // namespace
}  // namespace lingotrove::test
