#pragma once

#include <string_view>

#include "platform/base/date_time.h"

namespace lingotrove {

/// Reads day, month and year as numbers, in the order of the short date format. Without a year the date is in this
/// one, and a year of two digits is the one within 50 years of it. Where the format counts the years of eras, an era's
/// name may stand in front of the numbers or behind them; a year without one is read only where the locale has one
/// era alone. Any other text raises `EConvertError`.
TDateTime StrToDate(std::string_view text);

/// Reads the hour, with minutes, seconds and an AM/PM mark in front or behind if they are there.
TDateTime StrToTime(std::string_view text);

/// Reads a date, and a time if one follows.
TDateTime StrToDateTime(std::string_view text);

}  // namespace lingotrove
