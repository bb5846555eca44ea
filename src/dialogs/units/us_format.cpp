/*
 * Turns a value in a metric base unit into text in a U.S. unit, with a reduced fraction or a
 * remainder in a smaller unit. FormatUSMeasure reads the code and scales the value, Divide rounds
 * the magnitude into whole units and parts, and one of two writers builds the text. The sign is
 * chosen after rounding, so a value shown as zero has no minus.
 */
#include "dialogs/units/us_format.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

enum class Style { Numbers, Abbreviations, Names, Symbols };

/// Whole units, and a remainder counted in parts of one.
struct Quantity {
    std::int64_t whole;
    std::int64_t parts;
};

/// Halves round to the even neighbour, whatever rounding mode the host has set.
std::int64_t Round(double value) {
    // std::remainder is exact and sends ties to the even side: 2.5 leaves 0.5 and gives 2, while
    // 3.5 leaves -0.5 and gives 4.
    return std::llround(value - std::remainder(value, 1.0));
}

Quantity Divide(double magnitude, std::int64_t partsInOne) {
    constexpr double kLargest = 9e18;
    // NaN needs its own test, as it compares false with the limit. The limit lies below 2^63, so
    // the conversions to int64 fit.
    if (std::isnan(magnitude) || magnitude > kLargest) {
        throw ERangeError("The value is out of range");
    }
    // Whole units are rounded in one piece: 3.5 gives 4, while rounding its remainder of 0.5 alone
    // would give 0, and so 3.
    if (partsInOne == 1) {
        return {Round(magnitude), 0};
    }
    const double whole = std::trunc(magnitude);
    const std::int64_t parts = Round((magnitude - whole) * static_cast<double>(partsInOne));
    // The parts can round up to a full unit: 2.99 in eighths has 7.92 parts, which become 8 and
    // carry, giving 3 whole and 0 parts.
    return {static_cast<std::int64_t>(whole) + parts / partsInOne, parts % partsInOne};
}

std::string WithUnit(const std::string& number, const USUnit& unit, Style style, bool singular) {
    switch (style) {
    case Style::Abbreviations:
        return number + ' ' + std::string(unit.Abbreviation);
    case Style::Names:
        return number + ' ' + std::string(singular ? unit.Singular : unit.Plural);
    case Style::Symbols:
        return number + std::string(unit.Symbol);
    default:
        return number;
    }
}

std::string Sign(double value, const Quantity& shown) {
    return value < 0 && (shown.whole != 0 || shown.parts != 0) ? "-" : "";
}

std::string WithFraction(double value, const USUnit& unit, Style style, int bits) {
    const int denominator = 1 << bits;
    const Quantity quantity = Divide(std::abs(value), denominator);
    std::string number = std::to_string(quantity.whole);
    if (quantity.parts != 0) {
        // For 2.5 with 3 bits there are 4 parts of 8; the divisor 4 reduces them to 1/2.
        const std::int64_t common = std::gcd(quantity.parts, denominator);
        number += ' ' + std::to_string(quantity.parts / common) + '/' + std::to_string(denominator / common);
    }
    return Sign(value, quantity) + WithUnit(number, unit, style, number == "1");
}

std::string WithSubUnit(double value, std::span<const USUnit> units, int unit, int subUnit, Style style) {
    std::int64_t partsInOne = 1;
    // Each Ratio leads one step up the table, so their product is the number of sub-units in one
    // unit.
    for (int smaller = subUnit; smaller < unit; ++smaller) {
        partsInOne *= UnitAt(units, smaller).Ratio;
    }
    Quantity quantity = Divide(std::abs(value), partsInOne);
    // Cleared before the sign is chosen, so that -0.4 becomes 0 and not -0.
    if (style > Style::Symbols) {
        quantity.parts = 0;
    }

    const bool singular = quantity.whole == 1 && quantity.parts == 0;
    std::string text = Sign(value, quantity) + WithUnit(std::to_string(quantity.whole), units[unit], style, singular);
    if (quantity.parts != 0) {
        text += style == Style::Symbols ? "" : " ";
        text += WithUnit(std::to_string(quantity.parts), units[subUnit], style, false);
    }
    return text;
}

}  // namespace

std::string FormatUSMeasure(double value, std::span<const USUnit> units, int unit, std::string_view code) {
    const auto digit = [&](std::size_t position, int missing) {
        return position < code.size() ? StrToInt(code.substr(position, 1)) : missing;
    };
    const auto style = static_cast<Style>(digit(0, 1));
    const int bits = digit(1, 0);
    const int steps = digit(2, 0);

    const double inUnits = value / UnitAt(units, unit).Size;
    return steps == 0 ? WithFraction(inUnits, units[unit], style, bits)
                      : WithSubUnit(inUnits, units, unit, unit - steps, style);
}

}  // namespace lingotrove
