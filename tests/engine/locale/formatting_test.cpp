/*
 * Checks how a dictionary's locale reaches the thread and the global format settings, and how date
 * formats are adapted to four-digit years and to calendars with eras. The settings are shared by
 * the whole process, so the first test follows one dictionary through a chain of changes in which
 * each step starts from the values left by the one before.
 */
#include "engine/locale/formatting.h"

#include <tuple>

#include <gmock/gmock.h>

#include "support/engine/memory_dictionary.h"

namespace lingotrove::test {
namespace {

TQoLocale CustomAustria() {
    TQoLocale locale;
    TQoDictionary::GetSystemLocaleData(0x0C07, locale);
    locale.IsCustom = true;
    locale.CurrencyString = "S";
    locale.ShortDateFormat = "dd.MM.yy";
    locale.LongDateFormat = "d MMMM";
    locale.TimeLeadingZeros = true;
    return locale;
}

TEST(Formatting, OpeningAppliesTheLocaleToTheThreadAndTheSettings) {
    MemoryDictionary dictionary;
    dictionary.Locales = {CustomAustria()};
    dictionary.Binding = qobiNone;
    dictionary.SetLocale(0x0C07);
    dictionary.Open();

    const TFormatSettings& settings = FormatSettings();
    // 0x0C07 is 3 * 1024 + 7, which gives the language 7 and sub-language 3 expected below.
    EXPECT_EQ(::GetThreadLocale(), 0x0C07U);
    EXPECT_THAT(settings.SysLocale, testing::FieldsAre(0x0C07U, 7, 3, false));
    // The custom S gives way to the euro sign, byte 0x80 in code page 1252, until the euro is
    // ignored.
    EXPECT_EQ(settings.CurrencyString, "\x80");
    EXPECT_EQ(settings.DecimalSeparator, ',');
    EXPECT_EQ(std::tie(settings.ShortDateFormat, settings.LongDateFormat), std::tuple("dd.MM.yyyy", "d MMMM"));
    EXPECT_EQ(std::tie(settings.ShortTimeFormat, settings.LongTimeFormat), std::tuple("hh:mm", "hh:mm:ss"));
    EXPECT_EQ(settings.LongMonthNames[11], "Dezember");
    EXPECT_EQ(std::tie(settings.LongDayNames[0], settings.LongDayNames[6]), std::tuple("Sonntag", "Samstag"));

    dictionary.SetEuro(qoeIgnore);
    EXPECT_EQ(settings.CurrencyString, "S");

    dictionary.Options.Exclude(qodoUpdateLocaleVariables);
    dictionary.SetLocale(0x0409);
    EXPECT_EQ(::GetThreadLocale(), 0x0409U);
    // The comma is still the Austrian one: the thread has moved to 0x0409, but the settings are
    // left alone.
    EXPECT_EQ(settings.DecimalSeparator, ',');

    dictionary.Options = {qodoUpdateLocaleVariables};
    dictionary.SetLocale(0x0C07);
    // With this option alone, the year keeps the two digits that were widened above.
    EXPECT_EQ(settings.ShortDateFormat, "dd.MM.yy");

    EXPECT_THROW(dictionary.SetLocale(0xFFFF), EQoLingo) << "a locale that nobody knows would leave empty settings";
    EXPECT_EQ(std::tie(settings.ShortDateFormat, settings.DecimalSeparator), std::tuple("dd.MM.yy", ','));
}

TEST(Formatting, DateFormatsGetFourDigitYearsAndTheCalendarsEra) {
    // A format that has four digits somewhere is left as it is, and a single y is not widened.
    for (auto [format, expected] :
         {std::pair<std::string, std::string>{"M/d/yy", "M/d/yyyy"}, {"yy yyyy", "yy yyyy"}, {"d y", "d y"}}) {
        QoForceFourDigitYear(format);
        EXPECT_EQ(format, expected);
    }
    EXPECT_EQ(AdaptDateFormat("gg yy/MM/dd", qoctJapan, LANG_ENGLISH), "ggg ee/MM/dd");
    // Letters count in either case, and a year of four letters shrinks to ee, while one or three
    // keep their number.
    EXPECT_EQ(AdaptDateFormat("g YYYY Y yyy", qoctKorea, LANG_KOREAN), "g ee e eee");
    EXPECT_EQ(AdaptDateFormat("Gg yy", qoctGregorian, LANG_CHINESE), " yy");

    EXPECT_EQ(TQoDictionary::TranslateDateFormat("gg yy"), "gg yy");
    MemoryDictionary dictionary({LANG_JAPANESE});
    dictionary.OpenIn(1);
    // The static function follows the opened dictionary, and Japanese with a Gregorian calendar
    // loses its era.
    EXPECT_EQ(TQoDictionary::TranslateDateFormat("gg yy"), " yy");
}

TEST(FormattingCp932, TheSecondByteOfACharacterIsNoLetterOfADateFormat) {
    // In code page 932, 0x93 and 0x83 start a two-byte character, so the y or g after them belongs
    // to it and must stay.
    EXPECT_EQ(AdaptDateFormat("\x93y y", qoctJapan, LANG_JAPANESE), "\x93y e");
    EXPECT_EQ(AdaptDateFormat("g\x83g", qoctGregorian, LANG_JAPANESE), "\x83g");
}

}  // namespace
}  // namespace lingotrove::test
