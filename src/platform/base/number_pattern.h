#pragma once

#include <string>
#include <string_view>

namespace lingotrove {

/// Writes a number by a pattern and the formatting settings. Halves round away from zero.
///
///     0         a digit                     #         a digit, unless it is a zero at either end
///     .         the decimal separator       ,         anywhere: group the thousands
///     E+00      an exponent, with a sign    E-00      an exponent, with a sign only if it is negative
///     'x' "x"   text as it stands           ;         parts the sections: positive; negative; zero
///
/// The first section stands in for another that is missing or empty, and `FloatToStr` for the first.
std::string FormatFloat(std::string_view pattern, double value);

}  // namespace lingotrove
