#pragma once

#include <string>

namespace lingotrove {

/// As many significant digits as a double always holds.
inline constexpr int kDoubleDigits = 15;

enum class NumberForm {
    General,   ///< 1234.5, or 1.2345E20 for the very large and small; the precision counts significant digits
    Exponent,  ///< 1.2345E+003; likewise
    Fixed,     ///< 1234.50; the precision counts decimals
    Grouped,   ///< 1,234.50; likewise
    Currency,  ///< $1,234.50, to `kDoubleDigits` significant digits at most; likewise
};

/// Writes a number by the formatting settings. Halves round away from zero, and a zero has no sign.
std::string FormatNumber(double value, NumberForm form, int precision);

std::string FloatToStr(double value);
std::string CurrencyToStr(double value);

}  // namespace lingotrove
