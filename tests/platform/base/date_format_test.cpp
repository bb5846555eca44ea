#include "platform/base/date_format.h"

#include <windows.h>

#include <cmath>
#include <string>

#include "platform/base/date_parsing.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "support/fixed_formats.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using Dates = FixedFormats;
using DatesCp932 = FixedFormats;
using DatesCp949 = FixedFormats;
using DatesCp950 = FixedFormats;

TDateTime At(CalendarDate date, ClockTime time = {}) {
    return EncodeDateTime(DayNumber(date), time);
}

const TDateTime kSundayAfternoon = At({2001, 3, 4}, {15, 6, 7, 8});

TEST_F(Dates, AreWrittenByEveryElementOfAPattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "3/4/2001 3:06:07 PM"},
        {"d dd ddd DDDD", "4 04 Sun Sunday"},
        {"ddddd|dddddd", "3/4/2001|Sunday, March 4, 2001"},
        {"m MM mmm mmmm y yy yyyy", "3 03 Mar March 01 01 2001"},
        {"h hh n nn s ss z zzz", "15 15 6 06 7 07 8 008"},
        {"mm hh:mm mm", "03 15:06 03"},
        {"t|tt", "3:06 PM|3:06:07 PM"},
        {"hh am/pm, h A/P, h", "03 pm, 3 P, 15"},
        {"AMPM h:mm", "PM 3:06"},
        {"h 'am/pm' \"o'clock\" 'open", "15 am/pm o'clock open"},
        {"gge", "2001"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(FormatDateTime(pattern, kSundayAfternoon), expected) << pattern;
    }

    settings.DateSeparator = '.';
    settings.TimeSeparator = '\0';
    EXPECT_EQ(FormatDateTime("d/m hh:nn", kSundayAfternoon), "4.3 1506");
    settings.ShortDateFormat = "d[ddddd]";
    EXPECT_EQ(FormatDateTime("ddddd", kSundayAfternoon), "4[]");
    settings.ShortDateFormat.clear();
    EXPECT_EQ(DateToStr(kSundayAfternoon), "");
}

TEST_F(Dates, NameTheMonthBesideADayInTheSystemsFormForIt) {
    settings.LongMonthNames[2] = "Mars";
    settings.SystemMonthNames[2] = {"Mars", "of Mars"};
    settings.LongDateFormat = "d mmmm";
    const std::pair<const char*, const char*> cases[] = {
        {"d mmmm yyyy", "4 of Mars 2001"},    {"yyyy MMMM dd", "2001 of Mars 04"},
        {"mmmm yyyy|mmmm", "Mars 2001|Mars"}, {"mmm d", "Mar 4"},
        {"dddd mmmm 'd'", "Sunday Mars d"},   {"mmmm dddddd", "Mars 4 of Mars"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(FormatDateTime(pattern, kSundayAfternoon), expected) << pattern;
    }

    // A name that the host set since is written as it is.
    settings.LongMonthNames[2] = "Maart";
    EXPECT_EQ(FormatDateTime("d mmmm", kSundayAfternoon), "4 Maart");
    settings.SystemMonthNames[2] = {};
    settings.LongMonthNames[2] = "";
    EXPECT_EQ(FormatDateTime("d mmmm", kSundayAfternoon), "4 ");
}

TEST_F(Dates, AreCountedAsAutomationCountsThem) {
    const std::pair<double, const char*> cases[] = {
        {0, "12/30/1899"},
        {36526.5, "1/1/2000 12:00:00 PM"},
        {36585.03125, "2/29/2000 12:45:00 AM"},
        {-1.25, "12/29/1899 6:00:00 AM"},
        {2958465, "12/31/9999"},
    };
    for (const auto& [days, text] : cases) {
        EXPECT_EQ(DateTimeToStr({days}), text);
        EXPECT_EQ(StrToDateTime(text).Days, days) << text;
    }
    EXPECT_EQ(DateTimeToStr({36526.9999999999}), "1/2/2000");
    for (const double days : {2958466.0, -693594.0, 1e300, std::nan("")}) {
        EXPECT_THROW(DateToStr({days}), EConvertError) << days;
    }
}

TEST_F(Dates, AreReadInTheOrderOfTheShortFormat) {
    const int year = Today().Year;
    const std::tuple<const char*, const char*, CalendarDate> cases[] = {
        {"M/d/yyyy", " 3 / 4 / 2001 ", {2001, 3, 4}},
        {"dd/MM/yyyy", "3/4/2001", {2001, 4, 3}},
        {"yyyy-MM-dd", "2001-03-04", {2001, 3, 4}},
        {"yyyy. MM. dd.", "2001. 03. 04.", {2001, 3, 4}},
        {"d\xFE/M\xFE/yyyy", "4\xFE/3\xFE/2001", {2001, 3, 4}},
        {"ddd 'day' M/d/yy", "3/4/0099", {99, 3, 4}},
        {"d/M/yy", "3/4", {year, 4, 3}},
        {"yy/M/d", "3/4", {year, 3, 4}},
    };
    for (const auto& [format, text, date] : cases) {
        settings.ShortDateFormat = format;
        EXPECT_EQ(StrToDate(text), At(date)) << format;
    }
    for (const int close : {year - 50, year + 49}) {
        EXPECT_EQ(StrToDate(DateToStr(At({close, 1, 2}))), At({close, 1, 2}));
    }
}

TEST_F(Dates, ThatCannotBeAreRefused) {
    for (const std::string text : {"", "3", "2/29/1900", "13/1/2001", "1/257/2001", "0/1/2001", "1/1/0000", "1.2.2001",
                                   "1/2/2001/", "1/2/2001 3:00", "1/2/2147483647", "1/2/99999999999"}) {
        EXPECT_RAISES(StrToDate(text), EConvertError, "'" + text + "' is not a valid date");
    }
    for (const std::string text : {"", "24:00", "1:60", "1:2:60", "13:00 PM", "AM 1:00 PM", "1:", "1:2:3:4"}) {
        EXPECT_RAISES(StrToTime(text), EConvertError, "'" + text + "' is not a valid time");
    }
    EXPECT_RAISES(StrToDateTime("1/2/2001 x"), EConvertError, "'1/2/2001 x' is not a valid date and time");
}

TEST_F(Dates, TakeTheMarkOnEitherSideOfATime) {
    settings.TimeAMString = "a";
    settings.TimePMString = "ap";
    const std::pair<const char*, ClockTime> cases[] = {
        {"23:59:58", {23, 59, 58}}, {"12:30 am", {0, 30}}, {"12 PM", {12}}, {"ap 3:06", {15, 6}}, {"3:06a", {3, 6}},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(StrToTime(text), EncodeDateTime(0, time)) << text;
    }
}

TEST_F(DatesCp932, CountTheYearsOfEras) {
    settings.SysLocale.PriLangID = LANG_JAPANESE;
    settings.ShortDateFormat = "ggg ee/MM/dd";
    const std::pair<CalendarDate, const wchar_t*> cases[] = {
        {{1989, 1, 7}, L"昭和 64/01/07"}, {{1989, 1, 8}, L"平成 01/01/08"}, {{2020, 2, 29}, L"令和 02/02/29"}};
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(DateToStr(At(date)), ToAnsi(text));
        EXPECT_EQ(StrToDate(ToAnsi(text)), At(date));
    }
    // The second byte of the character for "year" is the letter N.
    EXPECT_EQ(FormatDateTime(ToAnsi(L"ge年"), kSundayAfternoon), ToAnsi(L"平13年"));

    // A year of an era that names a day before the era began is no date.
    for (const wchar_t* text : {L"平成 01/01/07", L"令和 00/05/01", L"明治 00/12/31"}) {
        EXPECT_RAISES(StrToDate(ToAnsi(text)), EConvertError, "'" + ToAnsi(text) + "' is not a valid date");
    }
}

/// What the system's offset of the years of a calendar's era tells.
enum class Offset { FirstYear, YearsAdded };

/// A locale whose calendar counts eras, the first day of the first era that dates are written in, how the system
/// counts the years of its calendar's latest era, and whether it has that era alone, in which a year needs no name.
struct EraLocale {
    LCID id;
    CALID calendar;
    CalendarDate firstEra;
    Offset offset;
    bool oneEra;
};

std::wstring CalendarText(LCID id, CALID calendar, CALTYPE item) {
    wchar_t text[64] = {};
    ::GetCalendarInfoW(id, calendar, item, text, 64, nullptr);
    return text;
}

/// Either side of the first day of every era, and days between.
constexpr CalendarDate kAcrossEras[] = {
    {1, 1, 1},    {1000, 1, 1},  {1867, 12, 31}, {1868, 1, 1},   {1899, 12, 30}, {1911, 12, 31},
    {1912, 1, 1}, {1912, 7, 29}, {1912, 7, 30},  {1926, 12, 24}, {1926, 12, 25}, {1989, 1, 7},
    {1989, 1, 8}, {2000, 2, 29}, {2019, 4, 30},  {2019, 5, 1},   {2024, 3, 5},   {9999, 12, 31},
};

/// Writes those dates by patterns with the era's name in front of the numbers and behind them, and reads each back.
/// Before its first era a date is in the common era, under the name that the system gives it there.
void ExpectDatesOfEveryEraToReadBack(TFormatSettings& settings, const EraLocale& locale) {
    settings.SysLocale = TFormatSettings::OfLocale(locale.id).SysLocale;
    const std::string commonEra = ToAnsi(CalendarText(locale.id, CAL_GREGORIAN, CAL_SERASTRING));
    const std::wstring latestEra = CalendarText(locale.id, locale.calendar, CAL_SERASTRING);
    const int offset = std::stoi(CalendarText(locale.id, locale.calendar, CAL_IYEAROFFSETRANGE));

    for (const CalendarDate& date : kAcrossEras) {
        const TDateTime day = At(date);
        if (date < locale.firstEra) {
            EXPECT_EQ(FormatDateTime("gg|ggg|g|e", day),
                      commonEra + '|' + commonEra + '|' + commonEra + '|' + std::to_string(date.Year));
        } else if (locale.offset == Offset::YearsAdded) {
            EXPECT_EQ(FormatDateTime("e", day), std::to_string(date.Year + offset));
        } else if (date.Year > offset) {
            // The system has one name for an era where the library has a short and a full one.
            EXPECT_THAT(ToAnsi(latestEra), testing::AnyOf(FormatDateTime("g", day), FormatDateTime("gg", day)));
            EXPECT_EQ(FormatDateTime("e", day), std::to_string(date.Year - offset + 1));
        }
        for (const char* pattern : {"gg ee/MM/dd", "ee/MM/dd gg", "g e/M/d", "ggg ee/MM/dd", "e.M.d (ggg)"}) {
            settings.ShortDateFormat = pattern;
            EXPECT_EQ(StrToDate(DateToStr(day)), day) << pattern << " " << date.Year;
        }
        // Without its era's name, a year of one era cannot be told from the same year of another.
        settings.ShortDateFormat = "ee/MM/dd";
        const std::string nameless = DateToStr(day);
        if (locale.oneEra) {
            EXPECT_EQ(StrToDate(nameless), day) << date.Year;
        } else {
            EXPECT_RAISES(StrToDate(nameless), EConvertError, "'" + nameless + "' is not a valid date");
        }
    }
}

TEST_F(DatesCp932, OfEveryJapaneseEraReadBackAsTheyAreWritten) {
    ExpectDatesOfEveryEraToReadBack(settings, {0x0411, CAL_JAPAN, {1868, 1, 1}, Offset::FirstYear, false});
}

TEST_F(DatesCp950, OfTheTaiwaneseEraReadBackAsTheyAreWritten) {
    ExpectDatesOfEveryEraToReadBack(settings, {0x0404, CAL_TAIWAN, {1912, 1, 1}, Offset::FirstYear, false});
}

TEST_F(DatesCp949, OfTheKoreanEraReadBackAsTheyAreWritten) {
    ExpectDatesOfEveryEraToReadBack(settings, {0x0412, CAL_KOREA, {1, 1, 1}, Offset::YearsAdded, true});
}

TEST_F(Dates, OfErasThatTheCodePageWritesAlikeAreRefused) {
    settings.SysLocale = TFormatSettings::OfLocale(0x0411).SysLocale;
    for (const char* pattern : {"gg ee/MM/dd", "ee/MM/dd gg"}) {
        settings.ShortDateFormat = pattern;
        for (const CalendarDate& date : {CalendarDate{1867, 12, 31}, {1989, 1, 8}, {2024, 3, 5}}) {
            const std::string text = DateToStr(At(date));
            EXPECT_RAISES(StrToDate(text), EConvertError, "'" + text + "' is not a valid date");
        }
    }
}

}  // namespace
}  // namespace lingotrove::test
