#include "platform/base/number_pattern.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/decimal.h"
#include "platform/base/format_settings.h"
#include "platform/base/number_format.h"
#include "platform/base/scanner.h"

namespace lingotrove {
namespace {

/// The part of a pattern for the numbers of one sign.
class Section {
public:
    /// Reads up to the end of the section.
    explicit Section(Scanner& scanner) {
        while (!scanner.AtEnd() && !scanner.Skip(';')) {
            ReadToken(scanner);
        }
    }

    bool IsEmpty() const { return m_tokens.empty(); }

    Decimal Round(double value) const {
        Decimal number(value);
        return m_scientific ? number.RoundToDigits(std::max(m_wholePlaces + m_decimalPlaces, 1))
                            : number.RoundToDecimals(m_decimalPlaces);
    }

    /// Writes a value without its sign.
    std::string Write(double value) const {
        Decimal number = Round(value);
        const int exponent = m_scientific ? number.Normalize(m_wholePlaces) : 0;
        const int wholeDigits = std::max(number.WholeDigits(), m_leastWholeDigits);
        const int decimals = std::max(number.Decimals(), m_leastDecimals);

        std::string text;
        int next = wholeDigits - 1;
        // The first place takes all the digits that the pattern has no place for.
        const auto writeDownTo = [&](int power) {
            for (; next >= std::max(power, -decimals); --next) {
                text += number.Digit(next);
                if (m_grouped && !m_scientific && next > 0 && next % 3 == 0) {
                    text += SeparatorText(FormatSettings().ThousandSeparator);
                }
            }
        };

        int place = m_wholePlaces;
        for (const Token& token : m_tokens) {
            switch (token.kind) {
            case Kind::Digit:
                writeDownTo(--place);
                break;
            case Kind::Point:
                writeDownTo(0);
                text += decimals > 0 ? SeparatorText(FormatSettings().DecimalSeparator) : "";
                break;
            case Kind::Exponent:
                text += WriteExponent(token.text, exponent);
                break;
            case Kind::Literal:
                text += token.text;
                break;
            }
        }
        return text;
    }

private:
    enum class Kind { Digit, Point, Exponent, Literal };

    struct Token {
        Kind kind;
        std::string_view text = {};
    };

    void ReadToken(Scanner& scanner) {
        const std::string_view rest = scanner.Rest();
        if (scanner.Skip('0') || scanner.Skip('#')) {
            AddDigit(rest.front() == '0');
        } else if (scanner.Skip('.')) {
            if (!std::exchange(m_hasPoint, true)) {
                m_tokens.push_back({Kind::Point});
            }
        } else if (scanner.Skip(',')) {
            m_grouped = true;
        } else if (scanner.Skip("E+") || scanner.Skip("E-")) {
            m_scientific = true;
            m_tokens.push_back({Kind::Exponent, rest.substr(0, 2 + scanner.SkipRun('0'))});
        } else {
            m_tokens.push_back({Kind::Literal, scanner.TakeLiteral()});
        }
    }

    void AddDigit(bool always) {
        m_tokens.push_back({Kind::Digit});
        if (m_hasPoint) {
            ++m_decimalPlaces;
            m_leastDecimals = always ? m_decimalPlaces : m_leastDecimals;
        } else {
            ++m_wholePlaces;
            m_leastWholeDigits += always || m_leastWholeDigits > 0 ? 1 : 0;
        }
    }

    /// `written` is the letter, a sign and a zero for each digit.
    static std::string WriteExponent(std::string_view written, int exponent) {
        const char* const plus = written[1] == '+' ? "+" : "";
        return written[0] + ((exponent < 0 ? "-" : plus) + ZeroPadded(std::abs(exponent), written.size() - 2));
    }

    std::vector<Token> m_tokens;
    int m_wholePlaces = 0;
    int m_decimalPlaces = 0;
    int m_leastWholeDigits = 0;
    int m_leastDecimals = 0;
    bool m_hasPoint = false;
    bool m_grouped = false;
    bool m_scientific = false;
};

}  // namespace

std::string FormatFloat(std::string_view pattern, double value) {
    Scanner scanner(pattern);
    const Section positive(scanner);
    const Section negative(scanner);
    const Section zero(scanner);
    if (!std::isfinite(value)) {
        return FloatToStr(value);
    }

    const bool ownSection = value < 0 && !negative.IsEmpty();
    const Section& section = ownSection ? negative : positive;
    if (value != 0 && section.IsEmpty()) {
        return FloatToStr(value);
    }
    if (section.Round(value).IsZero()) {
        const Section& forZero = zero.IsEmpty() ? positive : zero;
        return forZero.IsEmpty() ? FloatToStr(0) : forZero.Write(0);
    }
    return (value < 0 && !ownSection ? "-" : "") + section.Write(value);
}

}  // namespace lingotrove
