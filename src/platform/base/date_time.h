#pragma once

#include <compare>

namespace lingotrove {

/// Days since 30 December 1899 with the time as the fraction, exactly as automation holds a date. Before that day
/// the fraction still counts from midnight: -1.25 is 6 o'clock on 29 December.
struct TDateTime {
    double Days = 0;

    friend auto operator<=>(TDateTime, TDateTime) = default;
};

struct CalendarDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

struct ClockTime {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

/// Whether the Gregorian calendar has the day, in the years 1 to 9999.
bool IsValidDate(const CalendarDate& date);
bool IsValidTime(const ClockTime& time);

/// Days since 30 December 1899.
int DayNumber(const CalendarDate& date);

/// The moment at a time of the day with that number.
TDateTime EncodeDateTime(int day, const ClockTime& time = {});

/// These take a value apart, to the nearest millisecond. One outside the years 1 to 9999 raises `EConvertError`.
int DayNumber(TDateTime value);
CalendarDate DecodeDate(TDateTime value);
ClockTime DecodeTime(TDateTime value);

/// Of the day with that number: 0 for Sunday to 6 for Saturday.
int DayOfWeek(int day);

/// By the local clock.
TDateTime Now();
CalendarDate Today();

}  // namespace lingotrove
