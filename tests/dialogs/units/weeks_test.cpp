#include "dialogs/units/weeks.h"

#include <gtest/gtest.h>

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
        {On(2018, 12, 31), qofwFirst4, qowdMonday, 53},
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
    EXPECT_EQ(QoFirstWeekOfMonth(On(2021, 3, 31), qofwFirst4, qowdMonday), 9);
}

}  // namespace
}  // namespace lingotrove::test
