#pragma once

#include <string>
#include <string_view>

namespace lingotrove {

struct TQoLocale;

/// Writes a locale into the library-wide formatting settings.
void ApplyToFormatSettings(const TQoLocale& locale, bool fourDigitYears);

/// Makes "yyyy" of the first "yy", unless the format has a four-digit year already.
void QoForceFourDigitYear(std::string& format);

/// A date format as a `TQoCalendarType` needs it: an era calendar counts years within the era, and any other shows no
/// era in the primary languages of the Far East.
std::string AdaptDateFormat(std::string_view format, int calendar, int primary);

}  // namespace lingotrove
