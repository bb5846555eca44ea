#pragma once

#include <string>
#include <string_view>

#include "platform/base/date_time.h"

namespace lingotrove {

/// Writes a value by a pattern, in either letter case, and the formatting settings. An empty pattern is "c".
///
///     c               short date, then the long time unless it is midnight
///     d dd            day                    ddd dddd     its short and long name
///     ddddd dddddd    short and long date    t tt         short and long time
///     m mm            month, or the minute straight after an hour
///     mmm mmmm        short and long name of the month
///     yy yyyy         year                   e ee         year of the era
///     g               short name of the era  gg ggg       its full name
///     h hh  n nn  s ss  z zzz                hour, minute, second and millisecond
///     am/pm a/p       as written             ampm         the marks of the settings; all three halve the clock
///     / :             the separators         'x' "x"      text as it stands
std::string FormatDateTime(std::string_view pattern, TDateTime value);

std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);

}  // namespace lingotrove
