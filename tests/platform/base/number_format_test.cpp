#include "platform/base/number_format.h"

#include <climits>
#include <cmath>

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/number_pattern.h"
#include "support/fixed_formats.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using Numbers = FixedFormats;

TEST_F(Numbers, AreWrittenByAPattern) {
    const std::tuple<const char*, double, const char*> cases[] = {
        {"", -1234.5, "-1234.5"},
        {"0", 2.5, "3"},
        {"0", -0.5, "-1"},
        {"0.00", 2.675, "2.68"},
        {"0.00", -0.004, "0.00"},
        {"0.0", 0.0009, "0.0"},
        {"#,##0.00", 999999.995, "1,000,000.00"},
        {"#.##", 0.5, ".5"},
        {"#.##", 5, "5"},
        {"#.##", 0, ""},
        {"0#.#0#", 1, "01.00"},
        {".00", 12.5, "12.50"},
        {"(000) 000-0000", 5551234567, "(555) 123-4567"},
        {"'#'0\" a;b\"", -7, "-#7 a;b"},
        {"0.00E+00", 99960, "1.00E+05"},
        {"00.#e-0", 12345, "12.3e3"},
        {"0.0E+00", -0.00123, "-1.2E-03"},
        {"0.0E+0", 0, "0.0E+0"},
        {"0.0;(0.0);zero", -1.25, "(1.3)"},
        {"0.0;(0.0);zero", -0.01, "zero"},
        {"0.0;;zero", -1, "-1.0"},
        {";(0)", 1.5, "1.5"},
        {"0.0", -INFINITY, "-INF"},
    };
    for (const auto& [pattern, value, expected] : cases) {
        EXPECT_EQ(FormatFloat(pattern, value), expected) << pattern;
    }

    settings.DecimalSeparator = ',';
    settings.ThousandSeparator = '\0';
    EXPECT_EQ(FormatFloat("#,##0.0", 1234.5), "1234,5");
}

TEST_F(Numbers, AreAmountsInEveryFormThatTheSystemHas) {
    settings.CurrencyString = "kr1";
    settings.DecimalSeparator = ',';
    settings.ThousandSeparator = '.';
    settings.CurrencyDecimals = 1;

    for (std::uint8_t form = 0; form < 16; ++form) {
        settings.NegCurrFormat = form;
        settings.CurrencyFormat = form % 4;
        std::string comma = ",";
        std::string point = ".";
        const CURRENCYFMTA format{1, 1, 3, comma.data(), point.data(), form, form % 4U, settings.CurrencyString.data()};
        for (const char* number : {"1234567.25", "-1234567.25"}) {
            char expected[32] = {};
            ::GetCurrencyFormatA(0x0409, 0, number, &format, expected, sizeof expected);
            EXPECT_EQ(CurrencyToStr(std::stod(number)), expected) << +form;
        }
    }

    settings.CurrencyFormat = settings.NegCurrFormat = 255;
    EXPECT_EQ(CurrencyToStr(-0.01), "0,0 kr1");
    EXPECT_EQ(CurrencyToStr(-1234567890123456), "(1.234.567.890.123.460,0 kr1)");
}

TEST_F(Numbers, AndTextsFillTheDirectivesOfAFormat) {
    const std::tuple<const char*, std::vector<FormatArgument>, const char*> cases[] = {
        {"%d %0:.4D %0:u %0:x", {-26}, "-26 -0026 4294967270 FFFFFFE6"},
        {"%d", {INT_MIN}, "-2147483648"},
        {"%f %0:.0f %0:n %0:m %0:.0m", {-1234.5}, "-1234.50 -1235 -1,234.50 ($1,234.50) ($1,235)"},
        {"%e %0:.3e %0:g %0:.2g", {1234.5}, "1.23450000000000E+003 1.23E+003 1234.5 1.2E3"},
        {"%g %g %g %g", {0.1 + 0.2, 0.0001, 0.00001, 1e15}, "0.3 0.0001 1E-5 1E15"},
        {"[%5s][%-5s][%.2s]", {"a", "b", "cde"}, "[    a][b    ][cd]"},
        {"%1:s %s %0:-2s|100%%", {"a", "b", "%s"}, "b %s a |100%"},
    };
    for (const auto& [pattern, arguments, expected] : cases) {
        EXPECT_EQ(Format(pattern, arguments), expected);
    }
}

TEST_F(Numbers, AreRefusedByADirectiveThatDoesNotFit) {
    for (const std::string pattern : {"%d", "%s", "%1:f", "%1:n", "%p", "%", "%2000000000f", "%.99999999999f"}) {
        EXPECT_RAISES(Format(pattern, {1.5, "cm"}), EConvertError,
                      "Format '" + pattern + "' invalid or incompatible with argument");
    }
    EXPECT_RAISES(Format("%s%s", {"a"}), EConvertError, "No argument for format '%s%s'");
}

}  // namespace
}  // namespace lingotrove::test
