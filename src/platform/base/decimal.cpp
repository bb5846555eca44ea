/*
 * Keeps a number as its shortest decimal digits and the place of the point, so that rounding works
 * on the digits a reader sees and not on the binary value.
 */
#include "platform/base/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/base/text.h"

namespace lingotrove {

Decimal::Decimal(double value) : m_negative(value < 0) {
    if (value == 0) {
        return;
    }
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific);
    const std::string_view text(buffer.begin(), written.ptr);
    const std::size_t exponent = text.find('e');

    // 250 is written "2.5e+02", which gives the digits "25" and the point behind the third place,
    // one more than the exponent.
    m_digits = text.substr(0, exponent);
    std::erase(m_digits, '.');
    m_point = StrToInt(text.substr(exponent + 1)) + 1;
}

int Decimal::Decimals() const {
    return std::max(static_cast<int>(m_digits.size()) - m_point, 0);
}

char Decimal::Digit(int power) const {
    const int index = m_point - 1 - power;
    return index >= 0 && index < std::ssize(m_digits) ? m_digits[index] : '0';
}

Decimal& Decimal::RoundToDigits(int significantDigits) {
    // Read before the digits are cut: this is the first one to be dropped.
    const bool up = Digit(m_point - 1 - significantDigits) >= '5';
    m_digits = m_digits.substr(0, std::max(significantDigits, 0));
    // When rounding up, trailing nines would carry, so they go and the digit before them grows:
    // 1.996 to two decimals leaves "199", then "1", then "2".
    m_digits.erase(m_digits.find_last_not_of(up ? '9' : '0') + 1);

    // No digit is left to take the carry: 9.99 to two digits becomes "1" with the point one place
    // further, which is 10. Without a carry the number is now zero.
    if (m_digits.empty()) {
        m_digits = up ? "1" : "";
        m_point = up ? m_point + 1 : 0;
    } else if (up) {
        ++m_digits.back();
    }
    return *this;
}

int Decimal::Normalize(int wholeDigits) {
    // 12345 with one whole digit becomes 1.2345 and gives 4. Zero has no digits to move and gives
    // 0.
    return IsZero() ? 0 : std::exchange(m_point, wholeDigits) - wholeDigits;
}

std::string ZeroPadded(unsigned value, std::size_t digits, int base) {
    std::array<char, 32> buffer{};
    const std::string_view text(buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), value, base).ptr);
    // The `min` keeps the unsigned difference from wrapping when the number is longer than
    // `digits`.
    return std::string(digits - std::min(digits, text.size()), '0') + UpperCase(text);
}

}  // namespace lingotrove
