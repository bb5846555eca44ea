#include "platform/base/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/decimal.h"
#include "platform/base/format_settings.h"

namespace lingotrove {
namespace {

/// Amounts as `CurrencyFormat` and `NegCurrFormat` number them: $ is the symbol and 1 the number.
constexpr std::array kPositiveAmounts{"$1", "1$", "$ 1", "1 $"};
constexpr std::array kNegativeAmounts{"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                      "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

std::string Magnitude(const Decimal& number, int decimals, bool grouped) {
    const TFormatSettings& settings = FormatSettings();
    std::string text;
    for (int power = std::max(number.WholeDigits(), 1) - 1; power >= -decimals; --power) {
        if (power == -1) {
            text += SeparatorText(settings.DecimalSeparator);
        }
        text += number.Digit(power);
        if (grouped && power > 0 && power % 3 == 0) {
            text += SeparatorText(settings.ThousandSeparator);
        }
    }
    return text;
}

std::string Signed(const Decimal& number, int decimals, bool grouped = false) {
    return (number.IsNegative() ? "-" : "") + Magnitude(number, decimals, grouped);
}

std::string General(Decimal number, int digits) {
    constexpr int kMostLeadingZeros = 3;
    number.RoundToDigits(digits);
    if (number.WholeDigits() <= digits && number.WholeDigits() >= -kMostLeadingZeros) {
        return Signed(number, number.Decimals());
    }
    const int exponent = number.Normalize(1);
    return Signed(number, number.Decimals()) + 'E' + std::to_string(exponent);
}

std::string Exponential(Decimal number, int digits) {
    const int exponent = number.RoundToDigits(digits).Normalize(1);
    return Signed(number, digits - 1) + (exponent < 0 ? "E-" : "E+") + ZeroPadded(std::abs(exponent), 3);
}

std::string Amount(Decimal number, int decimals) {
    const TFormatSettings& settings = FormatSettings();
    const auto choose = [](const auto& layouts, std::size_t index) {
        return std::string_view(layouts[std::min(index, layouts.size() - 1)]);
    };
    number.RoundToDigits(kDoubleDigits).RoundToDecimals(decimals);

    std::string text;
    for (const char part : number.IsNegative() ? choose(kNegativeAmounts, settings.NegCurrFormat)
                                               : choose(kPositiveAmounts, settings.CurrencyFormat)) {
        if (part == '$') {
            text += settings.CurrencyString;
        } else if (part == '1') {
            text += Magnitude(number, decimals, true);
        } else {
            text += part;
        }
    }
    return text;
}

}  // namespace

std::string FormatNumber(double value, NumberForm form, int precision) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    Decimal number(value);
    switch (form) {
    case NumberForm::General:
        return General(number, std::max(precision, 1));
    case NumberForm::Exponent:
        return Exponential(number, std::max(precision, 1));
    case NumberForm::Currency:
        return Amount(number, precision);
    case NumberForm::Fixed:
    case NumberForm::Grouped:
        break;
    }
    return Signed(number.RoundToDecimals(precision), precision, form == NumberForm::Grouped);
}

std::string FloatToStr(double value) {
    return FormatNumber(value, NumberForm::General, kDoubleDigits);
}

std::string CurrencyToStr(double value) {
    return FormatNumber(value, NumberForm::Currency, FormatSettings().CurrencyDecimals);
}

}  // namespace lingotrove
