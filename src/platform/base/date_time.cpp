/*
 * Converts calendar dates and clock times to a count of days with a fraction, and back. Decoding
 * goes through `Split`, which does the rounding and the range check in one place, so the date and
 * the time read from one value agree.
 */
#include "platform/base/date_time.h"

#include <windows.h>

#include <chrono>
#include <cmath>

#include "platform/base/errors.h"

namespace lingotrove {
namespace {

namespace chrono = std::chrono;

constexpr int kMillisecondsPerDay = 86'400'000;
constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
constexpr CalendarDate kFirstDate{1, 1, 1};
constexpr CalendarDate kLastDate{9999, 12, 31};

struct Moment {
    int day;
    int millisecond;
};

// `modf` cuts toward zero and `abs` drops the sign of the fraction: -1.25 gives day -1 and
// 21,600,000 milliseconds, which is 6 o'clock.
Moment Split(TDateTime value) {
    double day = 0;
    double millisecond = std::round(std::abs(std::modf(value.Days, &day)) * kMillisecondsPerDay);
    // A time that rounds up to a full day belongs to the next midnight. Adding one is right before
    // day zero too, as the fraction counts forward there: -1.9999999999 becomes day 0.
    if (millisecond >= kMillisecondsPerDay) {
        millisecond = 0;
        ++day;
    }
    // Checked while still a double, because converting a number too large for an int is undefined.
    // NaN needs its own test, since it passes both comparisons.
    if (std::isnan(day) || day < DayNumber(kFirstDate) || day > DayNumber(kLastDate)) {
        throw EConvertError("The date is out of range");
    }
    return {static_cast<int>(day), static_cast<int>(millisecond)};
}

chrono::year_month_day ToChrono(const CalendarDate& date) {
    return chrono::year(date.Year) / date.Month / date.Day;
}

constexpr bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

bool IsValidDate(const CalendarDate& date) {
    // The ranges come first because the chrono types hold only small numbers. `ok` then refuses
    // days that the month lacks, such as 29 February 1900.
    return InRange(date.Year, kFirstDate.Year, kLastDate.Year) && InRange(date.Month, 1, 12) &&
           InRange(date.Day, 1, 31) && ToChrono(date).ok();
}

bool IsValidTime(const ClockTime& time) {
    return InRange(time.Hour, 0, 23) && InRange(time.Minute, 0, 59) && InRange(time.Second, 0, 59) &&
           InRange(time.Millisecond, 0, 999);
}

// Expects a valid date; 1 January 1900 gives 2.
int DayNumber(const CalendarDate& date) {
    return static_cast<int>((chrono::sys_days(ToChrono(date)) - kDayZero).count());
}

TDateTime EncodeDateTime(int day, const ClockTime& time) {
    const double millisecond = ((time.Hour * 60 + time.Minute) * 60 + time.Second) * 1000 + time.Millisecond;
    const double fraction = millisecond / kMillisecondsPerDay;
    // Before day zero the time is subtracted, to match `Split`: day -1 at 6 o'clock gives -1.25.
    return {day < 0 ? day - fraction : day + fraction};
}

int DayNumber(TDateTime value) {
    return Split(value).day;
}

CalendarDate DecodeDate(TDateTime value) {
    const chrono::year_month_day date = kDayZero + chrono::days(DayNumber(value));
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

ClockTime DecodeTime(TDateTime value) {
    const int millisecond = Split(value).millisecond;
    const int second = millisecond / 1000;
    // 45,296,789 milliseconds are 45,296 whole seconds, which gives 12:34:56 and 789 milliseconds.
    return {second / 3600, second / 60 % 60, second % 60, millisecond % 1000};
}

int DayOfWeek(int day) {
    // Day 0 was a Saturday and gives 6; negative days work as well.
    return static_cast<int>(chrono::weekday(kDayZero + chrono::days(day)).c_encoding());
}

TDateTime Now() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    // Date and time come from one reading of the clock, so midnight cannot fall between them.
    return EncodeDateTime(DayNumber(CalendarDate{now.wYear, now.wMonth, now.wDay}),
                          {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds});
}

CalendarDate Today() {
    return DecodeDate(Now());
}

}  // namespace lingotrove
