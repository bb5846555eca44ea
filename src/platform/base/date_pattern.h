#pragma once

#include <string_view>
#include <vector>

namespace lingotrove {

enum class DateField {
    Literal,
    DateSeparator,
    TimeSeparator,
    DateAndTime,
    Time,
    EraName,
    EraYear,
    Year,
    Month,
    Day,
    Hour,
    HourOfTwelve,
    Minute,
    Second,
    Millisecond,
    LocalMark,    ///< ampm, for the marks of the formatting settings
    WrittenMark,  ///< am/pm or a/p, for the text on either side of the slash
};

/// One element of a date or time pattern, with the text that stands for it there.
struct DateToken {
    DateField Field;
    std::string_view Text;
};

/// Splits a pattern into tokens that refer to its text, and tells minutes from months and 12 hours from 24.
std::vector<DateToken> ReadDatePattern(std::string_view pattern);

}  // namespace lingotrove
