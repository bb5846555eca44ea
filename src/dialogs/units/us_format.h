#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dialogs/units/unit_tables.h"

namespace lingotrove {

/// Writes a value, given in its measure's metric base unit, in one of the measure's U.S. units. `code` has up to
/// three digits, and is completed from "100":
///
///     style      0 numbers alone, 1 with abbreviations, 2 with names, 3 with symbols, 4 to 9 the first number alone
///     fraction   n for parts of one in 2 to the power of n
///     sub-unit   n for the remainder in the unit n steps smaller, in place of a fraction
///
/// A negative value is its magnitude with a minus sign in front.
std::string FormatUSMeasure(double value, std::span<const USUnit> units, int unit, std::string_view code);

}  // namespace lingotrove
