#pragma once

#include <span>
#include <string_view>

#include "platform/base/date_time.h"

namespace lingotrove {

/// A span of years that are counted from 1.
struct Era {
    CalendarDate Start;
    std::wstring_view ShortName;
    std::wstring_view Name;

    int YearOf(const CalendarDate& date) const { return date.Year - Start.Year + 1; }
};

/// The eras of the locale that the formatting settings were taken from, the latest first. Most locales have none;
/// those that have some end in one that takes every earlier date.
std::span<const Era> LocalEras();

/// The local era that a date lies in; in a locale without eras, a nameless one that counts the Gregorian years.
const Era& EraOf(const CalendarDate& date);

}  // namespace lingotrove
