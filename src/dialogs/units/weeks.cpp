#include "dialogs/units/weeks.h"

namespace lingotrove {
namespace {

constexpr int kWeekLength = 7;

/// How many days of its week lie before the day with this number.
int DaysIntoWeek(int day, TQoDayOfWeek firstDay) {
    const int fromMonday = DayOfWeek(day) - 1;
    return ((fromMonday - firstDay) % kWeekLength + kWeekLength) % kWeekLength;
}

int StartOfWeekOne(int year, TQoFirstWeekOfYear firstWeek, TQoDayOfWeek firstDay) {
    const int newYear = DayNumber(CalendarDate{year, 1, 1});
    const int daysInOldYear = DaysIntoWeek(newYear, firstDay);
    const int thisWeek = newYear - daysInOldYear;
    switch (firstWeek) {
    case qofwFirstPart:
        return thisWeek;
    case qofwFirstFull:
        return daysInOldYear == 0 ? thisWeek : thisWeek + kWeekLength;
    case qofwFirst4:
        return kWeekLength - daysInOldYear >= 4 ? thisWeek : thisWeek + kWeekLength;
    }
    return newYear;
}

}  // namespace

TQoDayOfWeek QoDayOfWeek(TDateTime date) {
    return static_cast<TQoDayOfWeek>(DaysIntoWeek(DayNumber(date), qowdMonday));
}

int QoDayOfWeekNumber(TDateTime date, TQoDayOfWeek firstDay) {
    return DaysIntoWeek(DayNumber(date), firstDay) + 1;
}

TDateTime QoFirstDayOfWeek(TDateTime date, TQoDayOfWeek firstDay) {
    const int day = DayNumber(date);
    const int passed = DaysIntoWeek(day, firstDay);
    // From day 0 on, a subtraction keeps even the parts of a millisecond.
    return date.Days >= passed ? TDateTime{date.Days - passed} : EncodeDateTime(day - passed, DecodeTime(date));
}

TDateTime QoFirstDayOfMonth(TDateTime date) {
    return EncodeDateTime(DayNumber(date) - DecodeDate(date).Day + 1);
}

TDateTime QoFirstDayOfYear(TDateTime date) {
    return EncodeDateTime(DayNumber(CalendarDate{DecodeDate(date).Year, 1, 1}));
}

int QoWeek(TDateTime date, TQoFirstWeekOfYear firstWeek, TQoDayOfWeek firstDay) {
    const int day = DayNumber(date);
    const int year = DecodeDate(date).Year;
    // A week has one number, so the days of December in the next year's week 1 are in week 1.
    if (day >= StartOfWeekOne(year + 1, firstWeek, firstDay)) {
        return 1;
    }
    int start = StartOfWeekOne(year, firstWeek, firstDay);
    if (day < start) {
        start = StartOfWeekOne(year - 1, firstWeek, firstDay);
    }
    return (day - start) / kWeekLength + 1;
}

int QoWeekEx(TDateTime date) {
    return QoWeek(date, qofwFirstPart, qowdMonday);
}

int QoFirstWeekOfMonth(TDateTime date, TQoFirstWeekOfYear firstWeek, TQoDayOfWeek firstDay) {
    return QoWeek(QoFirstDayOfMonth(date), firstWeek, firstDay);
}

}  // namespace lingotrove
