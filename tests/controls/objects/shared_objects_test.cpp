/*
 * Calls the three shared automation objects by name: one for formatting, one for dictionary
 * routines and one for utilities. The tests cover how long the objects hold the module, how the
 * format object's writable settings steer its conversions, and which type and text each routine
 * returns. Most cases use the FixedFormats fixture, because the results depend on the format
 * settings.
 */
#include "controls/objects/shared_objects.h"

#include <gtest/gtest.h>

#include "controls/objects/by_name.h"
#include "support/fixed_formats.h"

namespace lingotrove::test {
namespace {

using FormatObject = FixedFormats;
using RoutineObjects = FixedFormats;

TEST(SharedObjects, KeepTheLibraryLoadedOnlyWhileAHostHoldsThem) {
    for (const auto get : {&QoGetFormatDispatch, &QoGetDictioDispatch, &QoGetLXUtilDispatch}) {
        // The temporary reference is released at the end of this statement, so the check below
        // sees no holder. The pointer is only compared as an address afterwards.
        const IDispatch* const first = get().Get();
        EXPECT_FALSE(ModuleLock::AnyHeld());

        // This reference ends with the loop's body, so the next object again starts with the
        // module unheld.
        const ComPtr<IDispatch> held = get();
        EXPECT_EQ(get().Get(), first);
        EXPECT_TRUE(ModuleLock::AnyHeld());
    }
}

TEST_F(FormatObject, ConvertsByTheSettingsThatItWrites) {
    const ByName format(QoGetFormatDispatch());
    const std::pair<const char*, Variant> values[] = {
        {"CurrencyString", "kr"},        {"NegCurrFormat", 8},      {"CurrencyDecimals", 1},
        {"ThousandSeparator", "."},      {"DecimalSeparator", ","}, {"DateSeparator", "-"},
        {"ShortDateFormat", "d/m/yyyy"}, {"TimeSeparator", "."},    {"TimePMString", "em"},
    };
    for (const auto& [name, value] : values) {
        EXPECT_EQ(format.Put(name, {value}).Code, S_OK) << name;
    }
    // Here day 1 is Sunday, as the "dddd" result below shows, whereas the locale object's day
    // names start at Monday.
    format.Put("LongDayNames", {1, "First"});

    // The whole part is the day written as 4-3-2001, a Sunday; .75 of a day is 18 hours, hence
    // "6.00.00 em".
    const TDateTime sunday{36954.75};
    // One currency decimal rounds 1234.56 to 1234,6. Format 8 puts the minus first and the
    // currency text last, after a space.
    EXPECT_EQ(format.Text("CurrencyToStr", {-1234.56}), "-1.234,6 kr");
    EXPECT_EQ(format.Text("FormatFloat", {"0.00", 7}), "7,00");
    EXPECT_EQ(format.Text("DateTimeToStr", {sunday}), "4-3-2001 6.00.00 em");
    EXPECT_EQ(format.Text("FormatDateTime", {"dddd", sunday}), "First");

    // Parsing obeys the same settings in reverse: the dash, the point and "em" lead back to
    // exactly 36954.75, seconds being optional.
    const Variant read = format.Call("StrToDateTime", {"4-3-2001 6.00 em"}).Result;
    EXPECT_EQ(read.vt, VT_DATE);
    EXPECT_EQ(read.date, sunday.Days);
    // The slash was the separator only until "-" was put, so this text is now refused.
    EXPECT_EQ(format.Text("StrToDate", {"3/4/2001"}), "1000 QoFormat: '3/4/2001' is not a valid date: 26");
}

TEST_F(FormatObject, GivesAPatternTwentyTexts) {
    const ByName format(QoGetFormatDispatch());
    Variant null;
    null.vt = VT_NULL;

    EXPECT_EQ(format.Call("FormatStr").Result.vt, VT_BSTR);
    // Null, a missing argument and one that was not passed at all each give an empty text, which
    // leaves "A", three dashes, "4" and a last dash.
    EXPECT_EQ(format.Text("FormatStr", {"%s-%s-%s-%s-%s", "A", null, Variant::Missing(), 4}), "A---4-");
    // Arguments reach the formatter as texts, so "%d" fails even for the number 4.
    EXPECT_EQ(format.Text("FormatStr", {"%d", 4}),
              "1000 QoFormat: Format '%d' invalid or incompatible with argument: 72");

    std::vector<Variant> arguments{"%19:s"};
    // One argument more than the formatter takes, so that the limit is met with a value actually
    // present.
    for (int number = 1; number <= 21; ++number) {
        arguments.emplace_back(number);
    }
    // Positions count from 0: %19:s picks the twentieth argument, and %20:s below has none
    // although a twenty-first was passed.
    EXPECT_EQ(format.Text("FormatStr", arguments), "20");
    arguments.front() = "%20:s";
    EXPECT_EQ(format.Text("FormatStr", arguments), "1000 QoFormat: No argument for format '%20:s': 72");
}

TEST_F(RoutineObjects, ReachEachRoutineByItsName) {
    const ByName dictio(QoGetDictioDispatch());
    const ByName util(QoGetLXUtilDispatch());
    const TDateTime sunday{44269};  // 14 March 2021
    const std::vector<Variant> measure{1, 100, 1, "", 1, "1"};
    // Read before any case runs. The cases run in the order of the table, and both the setting and
    // the resetting of the layout must return this value.
    const int layout = HandleToLong(::GetKeyboardLayout(0));

    // The tuples hold references to the two wrappers, which must outlive the table. Worked values:
    // 0x0C07 is 3 * 1024 + 7, 0x10407 is 1 * 65536 + 0x0407, and the first day of the week, 44263,
    // lies six days before 44269, which is why the day of the week is 6. A length of 100 gives 3
    // ft with the unit 1 and 328 ft with the unit 256.
    const std::tuple<const ByName&, const char*, std::vector<Variant>, Variant> cases[] = {
        {dictio, "QoMakeLangID", {7, 3}, 0x0C07},
        {dictio, "QoMakeLCID", {0x0407, 1}, 0x10407},
        {dictio, "QoGetPrimaryFromLocale", {0x0C07}, 7},
        {dictio, "QoGetSubFromLocale", {0x0C07}, 3},
        {dictio, "QoLangIdToCodePage", {0x0419}, 1251},
        {dictio, "QoIsCodePageSupportedBySystem", {1251}, true},
        {dictio, "QoIsLocaleSupportedByCodePage", {0x0419}, false},
        {dictio, "QoIsLocaleSingleByte", {0x0419}, true},
        {dictio, "QoIsLocaleMultiByte", {0x0411}, true},
        {dictio, "QoIsLocaleBidirectional", {0x040D}, true},
        {dictio, "QoSetKeyboardLayout", {0x0409}, layout},
        {dictio, "QoResetKeyboardLayout", {}, layout},
        {util, "QoWeek", {sunday, 2, 0}, 10},
        {util, "QoWeekEx", {sunday}, 11},
        {util, "QoDayOfWeek", {sunday}, 6},
        {util, "QoDayOfWeekNumber", {sunday, 5}, 2},
        {util, "QoFirstDayOfWeek", {sunday, 0}, TDateTime{44263}},
        {util, "QoFirstDayOfMonth", {sunday}, TDateTime{44256}},
        {util, "QoFirstDayOfYear", {sunday}, TDateTime{44197}},
        {util, "QoFirstWeekOfMonth", {sunday, 2, 0}, 9},
        {util, "QoFormatLength", measure, "3 ft"},
        {util, "QoFormatLength", {256, 100, 256, "", 1, "1"}, "328 ft"},
        {util, "QoFormatArea", measure, "1075 sq ft"},
        {util, "QoFormatLiquidCapacity", measure, "2 pt"},
        {util, "QoFormatDryCapacity", measure, "0 bu"},
        {util, "QoFormatWeight", measure, "221 lb"},
        {util, "QoFormatTemperature", {0, 1.5, 1, "%g %s", 0, ""}, "1.5 K"},
    };
    for (const auto& [object, name, arguments, expected] : cases) {
        const Answer answer = object.Call(name, arguments);
        // The texts alone would not tell a number 3 from a string "3", so the type is compared
        // too.
        EXPECT_EQ(answer.Result.vt, expected.vt) << name;
        EXPECT_EQ(answer.Text(), OleVarToStr(expected)) << name;
    }
}

}  // namespace
}  // namespace lingotrove::test
