#include "dialogs/units/weeks.h"

#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/module.h"

namespace lingotrove::test {
namespace {

TDateTime On(int year, int month, int day, int hour = 0) {
    return EncodeDateTime(DayNumber(CalendarDate{year, month, day}), {hour});
}

TEST(Weeks, BeginOnTheChosenDay) {
    const TDateTime sunday = On(2021, 3, 14, 18);
    EXPECT_EQ(QoDayOfWeek(sunday), qowdSunday);
    EXPECT_EQ(QoDayOfWeekNumber(sunday, qowdSunday), 1);
    EXPECT_EQ(QoDayOfWeekNumber(sunday, qowdMonday), 7);
    EXPECT_EQ(QoFirstDayOfWeek(sunday, qowdMonday), On(2021, 3, 8, 18));
    EXPECT_EQ(QoFirstDayOfWeek({44269.123456789}, qowdMonday).Days, 44263.123456789);
    EXPECT_EQ(QoFirstDayOfMonth(sunday), On(2021, 3, 1));
    EXPECT_EQ(QoFirstDayOfYear(sunday), On(2021, 1, 1));

    // Across day 0, before which the time of day counts the other way.
    EXPECT_EQ(QoFirstDayOfWeek(On(1899, 12, 31, 6), qowdMonday).Days, -5.25);
}

TEST(Weeks, AreNumberedByEachRule) {
    const std::tuple<TDateTime, TQoFirstWeekOfYear, TQoDayOfWeek, int> cases[] = {
        {On(2020, 1, 5, 23), qofwFirstPart, qowdMonday, 1},  // the year begins on a Wednesday
        {On(2020, 1, 6), qofwFirstPart, qowdMonday, 2},
        {On(2020, 1, 5), qofwFirstPart, qowdSunday, 2},
        {On(2020, 1, 5), qofwFirstFull, qowdMonday, 52},
        {On(2018, 1, 1), qofwFirstFull, qowdMonday, 1},  // on a Monday
        {On(2018, 1, 8), qofwFirstFull, qowdMonday, 2},
        {On(2018, 12, 31), qofwFirst4, qowdMonday, 1},  // in the week of Tuesday 1 January
        {On(2020, 12, 31), qofwFirst4, qowdMonday, 53},
        {On(2025, 12, 29), qofwFirst4, qowdMonday, 1},
        {On(2024, 12, 28), qofwFirstPart, qowdSunday, 52},
        {On(2024, 12, 29), qofwFirstPart, qowdSunday, 1},
        {On(2015, 1, 1), qofwFirst4, qowdMonday, 1},   // on a Thursday
        {On(2021, 1, 3), qofwFirst4, qowdMonday, 53},  // on a Friday
        {On(2021, 1, 4), qofwFirst4, qowdMonday, 1},
        {On(2021, 1, 7), TQoFirstWeekOfYear{9}, qowdMonday, 1},
        {On(1, 1, 1), qofwFirstFull, qowdSunday, 53},
    };
    for (const auto& [date, firstWeek, firstDay, week] : cases) {
        EXPECT_EQ(QoWeek(date, firstWeek, firstDay), week) << date.Days;
    }
    EXPECT_EQ(QoWeekEx(On(2021, 1, 4)), 2);
    EXPECT_EQ(QoWeekEx(On(2025, 12, 31)), 1);
    EXPECT_EQ(QoFirstWeekOfMonth(On(2021, 3, 31), qofwFirst4, qowdMonday), 9);
}

/// The number of a date's week, counted in the year of the week's day at `offset`, the day that decides its year.
int WeekByItsDeciding(TDateTime date, TQoDayOfWeek firstDay, int offset) {
    const int day = DayNumber(QoFirstDayOfWeek(date, firstDay)) + offset;
    const int newYear = DayNumber(CalendarDate{DecodeDate(EncodeDateTime(day)).Year, 1, 1});
    return (day - newYear) / 7 + 1;
}

TEST(Weeks, GiveEveryDayOfAWeekItsOneNumber) {
    // The day that says to which year a week belongs: its last, for the week with 1 January is the first; its
    // first, for the first whole week; its fourth, for the first week with four days in the year.
    constexpr std::pair<TQoFirstWeekOfYear, int> kDecidingDays[] = {
        {qofwFirstPart, 6}, {qofwFirstFull, 0}, {qofwFirst4, 3}};
    for (int day = DayNumber(CalendarDate{2000, 1, 1}); day < DayNumber(CalendarDate{2040, 1, 1}); ++day) {
        const TDateTime date = EncodeDateTime(day, {13});
        for (int firstDay = qowdMonday; firstDay <= qowdSunday; ++firstDay) {
            for (const auto& [firstWeek, offset] : kDecidingDays) {
                ASSERT_EQ(QoWeek(date, firstWeek, TQoDayOfWeek(firstDay)),
                          WeekByItsDeciding(date, TQoDayOfWeek(firstDay), offset))
                    << day << " " << firstWeek << " " << firstDay;
            }
        }
    }
}

/// The week numbers of the system's C run time: ISO 8601 weeks, and weeks from the year's first Sunday or Monday, with
/// the days before it in week 0.
class SystemWeeks {
public:
    bool IsThere() const { return m_format != nullptr; }

    int Of(int day, const char* format) const {
        const CalendarDate date = DecodeDate(EncodeDateTime(day));
        std::tm moment{};
        moment.tm_mday = date.Day;
        moment.tm_mon = date.Month - 1;
        moment.tm_year = date.Year - 1900;
        moment.tm_wday = DayOfWeek(day);
        moment.tm_yday = day - DayNumber(CalendarDate{date.Year, 1, 1});
        char text[16] = {};
        return std::stoi(std::string(text, m_format(text, sizeof text, format, &moment)));
    }

private:
    using Format = std::size_t(__cdecl*)(char*, std::size_t, const char*, const std::tm*);

    UniqueLibrary m_runtime = LoadSystemLibrary("ucrtbase.dll");
    Format m_format = FindEntryPoint<Format>(m_runtime.get(), "strftime");
};

TEST(Weeks, AgreeWithTheSystemsOwnNumbers) {
    const SystemWeeks system;
    ASSERT_TRUE(system.IsThere());
    for (int day = DayNumber(CalendarDate{2000, 1, 1}); day < DayNumber(CalendarDate{2040, 1, 1}); ++day) {
        const TDateTime date = EncodeDateTime(day);
        ASSERT_EQ(QoWeek(date, qofwFirst4, qowdMonday), system.Of(day, "%V")) << day;
        for (const auto& [format, firstDay] : {std::pair{"%W", qowdMonday}, {"%U", qowdSunday}}) {
            if (const int week = system.Of(day, format); week != 0) {
                ASSERT_EQ(QoWeek(date, qofwFirstFull, firstDay), week) << day << format;
            }
        }
    }
}

}  // namespace
}  // namespace lingotrove::test
