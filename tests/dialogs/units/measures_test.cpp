/*
 * Formats known measures and compares the exact strings. Under qomsUS a value is converted and
 * written as the US unit and the digits of the code demand; under qomsMetric it keeps its unit and
 * goes through the printf-like format instead. The error cases show which of these arguments are
 * checked.
 */
#include "dialogs/units/measures.h"

#include <cfenv>

#include "platform/base/errors.h"
#include "platform/base/floating_point.h"
#include "platform/base/text.h"
#include "support/fixed_formats.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using Measures = FixedFormats;
using MeasuresCp932 = FixedFormats;

TEST_F(Measures, AreWrittenByEveryKindOfCode) {
    // The values sit near the edges of rounding: 5.07 cm is 1.996 inches and becomes "2 in", not
    // one inch and two halves, and 30.47746 cm is just short of a foot. Minus half an inch keeps
    // its sign before the 0, but -0.1 cm rounds to nothing and loses it.
    const std::tuple<double, TQoUSLength, const char*, const char*> centimetres[] = {
        {100, qoulInch, "000", "39"},
        {30.48, qoulFeet, "", "1 ft"},
        {2.54, qoulInch, "2", "1 inch"},
        {3.81, qoulInch, "13", "1 1/2 in"},
        {3.81, qoulInch, "23", "1 1/2 inches"},
        {0.9525, qoulInch, "34", "0 3/8''"},
        {5.07, qoulInch, "12", "2 in"},
        {50, qoulFeet, "001", "1 8"},
        {50, qoulFeet, "291", "1 feet 8 inches"},
        {50, qoulFeet, "301", "1'8''"},
        {50, qoulFeet, "401", "1"},
        {30.47746, qoulFeet, "201", "1 foot"},
        {100, qoulYard, "102", "1 yd 3 in"},
        {-45.72, qoulFeet, "101", "-1 ft 6 in"},
        {-1.27, qoulInch, "11", "-0 1/2 in"},
        {-0.1, qoulFeet, "101", "0 ft"},
    };
    for (const auto& [value, unit, code, expected] : centimetres) {
        EXPECT_EQ(QoFormatLength(qomsUS, value, qomlcm, "%d", unit, code), expected);
    }
    // At 4047 square metres to the acre this is exactly 2.5, and the half goes to the even 2.
    EXPECT_EQ(QoFormatArea(qomsUS, 2.5 * 4047, qomam2, "", qouaAcre, "2"), "2 acres");

    const FloatingPointScope restore;
    // 100 cm is 39.37 inches, which would become 40 if the rounding followed the mode of the
    // processor.
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(QoFormatLength(qomsUS, 100, qomlcm, "", qoulInch, "000"), "39");
}

TEST_F(Measures, EachGoByTheirOwnUnits) {
    // The code "x" is no number, yet does no harm, since metric output does not read it.
    EXPECT_EQ(QoFormatLength(qomsMetric, 12.5, qomlcm, "%.1f %s", qoulInch, "x"), "12.5 cm");
    // An unknown metric length counts as metres here: 1 m is 39.37 inches.
    EXPECT_EQ(QoFormatLength(qomsUS, 1, TQoMetricLength{9}, "", qoulInch, ""), "39 in");
    EXPECT_EQ(QoFormatArea(qomsUS, 3, qomakm2, "", qouaMile2, "104"), "1 sq mi 635498354 sq in2");
    EXPECT_EQ(QoFormatLiquidCapacity(qomsUS, 5, qomcl, "", qoulGallon, "201"), "1 gallons 3 pints");
    EXPECT_EQ(QoFormatDryCapacity(qomsUS, 1, qomcm3, "", qoudBushel, "101"), "28 bu 24 pt");
    EXPECT_EQ(QoFormatWeight(qomsUS, 1000, qomwg, "", qouwPound, "101"), "2 lb 3 oz");
    EXPECT_EQ(QoFormatTemperature(qomsMetric, 300, qomtK, "%g %s", qoutF, ""), "300 K");
    EXPECT_EQ(ToWide(QoFormatTemperature(qomsUS, 0, qomtK, "", qoutF, "%.0f%s")), L"-460°F");
}

TEST_F(Measures, RefuseWhatCannotBeWritten) {
    // Takes the unit as an int, so that a number without an enumerator can be passed too.
    const auto inUS = [](double value, int unit, const char* code) {
        QoFormatLength(qomsUS, value, qomlm, "", static_cast<TQoUSLength>(unit), code);
    };
    // The message names 'x' alone, so the code is read one character at a time.
    EXPECT_RAISES(inUS(1, qoulFeet, "1x"), EConvertError, "'x' is not a valid integer value");
    // The same code is valid for yards, as "1 yd 3 in" above shows, but not for feet.
    EXPECT_RAISES(inUS(1, qoulFeet, "102"), ERangeError, "Out of unit range");
    EXPECT_RAISES(inUS(1, 5, ""), ERangeError, "Out of unit range");
    EXPECT_RAISES(inUS(1e300, qoulFeet, ""), ERangeError, "The value is out of range");
    EXPECT_THROW(QoFormatWeight(qomsMetric, 1, TQoMetricWeight{3}, "", qouwTon, ""), ERangeError);
    // The number comes before the unit's name, so a format that asks for them the other way round
    // fails.
    EXPECT_THROW(QoFormatWeight(qomsMetric, 1, qomwkg, "%s %f", qouwTon, ""), EConvertError);
}

TEST_F(MeasuresCp932, HaveTheDegreeSignOfTheCodePage) {
    // Compared as wide text, because the bytes of the degree sign differ between code pages.
    EXPECT_EQ(ToWide(QoFormatTemperature(qomsUS, 100, qomtC, "", qoutF, "%.0f%s")), L"212°F");
}

}  // namespace
}  // namespace lingotrove::test
