/*
 * Holds the sizes and names of the units used to convert and write measures, with a checked
 * lookup. The tables are indexed by the unit enumerations, so the order of the entries must stay
 * that of the enumerators, and a new unit has to be added in both places.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/base/errors.h"

namespace lingotrove {

struct MetricUnit {
    double Size;  ///< in the measure's base unit
    std::string_view Abbreviation;
};

struct USUnit {
    float Size;  ///< in the measure's metric base unit
    int Ratio;   ///< how many make one of the next larger unit
    std::string_view Abbreviation;
    std::string_view Singular;
    std::string_view Plural;
    // Entries without a symbol of their own take the abbreviation: a foot has "'", a yard "yd".
    // This has to stay below `Abbreviation`, as members are initialised in order of declaration.
    std::string_view Symbol = Abbreviation;
};

inline constexpr MetricUnit kMetricLengths[] = {{0.001, "mm"}, {0.01, "cm"}, {0.1, "dm"}, {1, "m"}, {1000, "km"}};
// A ratio of 0 marks the largest unit. Some sizes are rounded, so the count must come from `Ratio`
// and not from dividing sizes: 8 * 201.2 is 1609.6, while the mile has 1609.3.
inline constexpr USUnit kUSLengths[] = {
    {0.0254F, 12, "in", "inch", "inches", "''"}, {0.3048F, 3, "ft", "foot", "feet", "'"},
    {0.9144F, 220, "yd", "yard", "yards"},       {201.2F, 8, "fl", "furlong", "furlongs"},
    {1609.3F, 0, "mi", "mile", "miles"},
};

inline constexpr MetricUnit kMetricAreas[] = {{0.0001, "cm2"}, {1, "m2"}, {100, "a"}, {10'000, "ha"}, {1e6, "km2"}};
inline constexpr USUnit kUSAreas[] = {
    {0.00064583F, 144, "sq in2", "square inch", "square inches"}, {0.093F, 9, "sq ft", "square foot", "square feet"},
    {0.8361F, 4840, "sq yd", "square yard", "square yards"},      {4047, 640, "acre", "acre", "acres"},
    {2'590'000, 0, "sq mi", "square mile", "square miles"},
};

inline constexpr MetricUnit kMetricCapacities[] = {{0.001, "ml"}, {0.01, "cl"}, {0.1, "dl"}, {1, "l"}, {1000, "m3"}};
inline constexpr USUnit kUSLiquidCapacities[] = {
    {0.0296F, 16, "fl oz", "fluid ounce", "fluid ounces"},
    {0.4732F, 8, "pt", "pint", "pints"},
    {3.7853F, 0, "gal", "gallon", "gallons"},
};
// The ratio refers to the next entry of the table, whatever units lie between: 64 pints make a
// bushel.
inline constexpr USUnit kUSDryCapacities[] = {
    {0.5506F, 64, "pt", "pint", "pints"},
    {35.239F, 0, "bu", "bushel", "bushels"},
};

inline constexpr MetricUnit kMetricWeights[] = {{0.001, "g"}, {1, "kg"}, {1000, "t"}};
inline constexpr USUnit kUSWeights[] = {
    {0.02835F, 16, "oz", "ounce", "ounces"},
    {0.453F, 2000, "lb", "pound", "pounds"},
    {907, 0, "ton", "ton", "tons"},
};

// These have no sizes, because `QoFormatTemperature` does the conversion itself.
inline constexpr std::wstring_view kMetricTemperatures[] = {L"°C", L"K"};
inline constexpr std::wstring_view kUSTemperatures[] = {L"°F"};

/// The entry for a unit that came from outside.
template <typename Table>
const auto& UnitAt(const Table& table, int unit) {
    // `std::ssize` is signed, so both comparisons are between signed numbers. A table with one
    // entry accepts only 0.
    if (unit < 0 || unit >= std::ssize(table)) {
        throw ERangeError("Out of unit range");
    }
    return table[unit];
}

}  // namespace lingotrove
