#pragma once

#include "engine/locale/locale.h"
#include "platform/base/date_time.h"

namespace lingotrove {

TQoDayOfWeek QoDayOfWeek(TDateTime date);

/// The place of a date in its week: 1 for `firstDay`, and 7 for the day before it.
int QoDayOfWeekNumber(TDateTime date, TQoDayOfWeek firstDay);

/// Keeps the time of day.
TDateTime QoFirstDayOfWeek(TDateTime date, TQoDayOfWeek firstDay);

/// These are at midnight.
TDateTime QoFirstDayOfMonth(TDateTime date);
TDateTime QoFirstDayOfYear(TDateTime date);

/// The days of January before week 1 are in the last week of the year before, and the days of December in the
/// next year's week 1 are in week 1.
int QoWeek(TDateTime date, TQoFirstWeekOfYear firstWeek, TQoDayOfWeek firstDay);

/// With weeks that begin on Monday, and 1 January in week 1.
int QoWeekEx(TDateTime date);

int QoFirstWeekOfMonth(TDateTime date, TQoFirstWeekOfYear firstWeek, TQoDayOfWeek firstDay);

}  // namespace lingotrove
