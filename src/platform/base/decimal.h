#pragma once

#include <cstddef>
#include <string>

namespace lingotrove {

/// The decimal digits of a finite number: the fewest that tell it from every other, so 2.675 is a half as it looks.
class Decimal {
public:
    explicit Decimal(double value);

    bool IsZero() const { return m_digits.empty(); }
    bool IsNegative() const { return m_negative && !IsZero(); }

    /// How many digits stand in front of the point; for a number below 1, minus the zeros that follow it.
    int WholeDigits() const { return m_point; }

    /// How many digits stand behind the point, up to the last that is not 0.
    int Decimals() const;

    /// The digit that counts a power of ten: 0 is for the units, -1 for the tenths.
    char Digit(int power) const;

    /// Halves round away from zero.
    Decimal& RoundToDigits(int significantDigits);
    Decimal& RoundToDecimals(int decimals) { return RoundToDigits(m_point + decimals); }

    /// Moves the point behind a number of digits, and gives the power of ten that makes up for it.
    int Normalize(int wholeDigits);

private:
    std::string m_digits;  ///< neither begins nor ends with 0
    int m_point = 0;
    bool m_negative;
};

/// The digits of a number that is not negative, with zeros in front to make at least `digits` of them.
std::string ZeroPadded(unsigned value, std::size_t digits, int base = 10);

}  // namespace lingotrove
