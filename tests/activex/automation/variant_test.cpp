/*
 * Checks how values convert from and to Variant, and how a failing HRESULT becomes an exception.
 * The OleVarTo functions read a value or follow a reference to one, and OleVarSet writes back only
 * through a reference, so the tests keep a variable beside its Reference to see both ends.
 * Conversions to a single character depend on the code page, which the expected messages name.
 */
#include "activex/automation/variant.h"

#include <gmock/gmock.h>

#include "activex/automation/bstr.h"
#include "activex/automation/com_errors.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

TEST(Variant, ConvertsByAutomationsRulesAndReadsThroughReferences) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(OleVarToInt(Variant(2.5)), 2);
    EXPECT_EQ(OleVarToInt(Variant(3.5)), 4);
    EXPECT_EQ(OleVarToInt(Variant("12")), 12);
    EXPECT_EQ(OleVarToDateTime(Variant("36526")).Days, 36526);
    EXPECT_EQ(OleVarToStr(Variant()), "");
    EXPECT_EQ(OleVarToChar(Variant("Yes")), 'Y');
    EXPECT_EQ(OleVarToChar(Variant("")), '\0');
    EXPECT_TRUE(OleVarToBool(Variant::Short(7)));
    EXPECT_EQ(OleVarToDispatch(Variant()), nullptr);

    Variant variable;
    // Taken while the variable is still empty, the reference must show the 5 that is assigned
    // afterwards.
    const Variant scriptArgument = variable.Reference();
    variable = Variant::Short(5);
    EXPECT_EQ(OleVarToStr(scriptArgument), "5");
    EXPECT_EQ(OleVarToInt(variable.Reference()), 5);
}

TEST(Variant, RefusesWhatHasNoSuchForm) {
    Variant null;
    null.vt = VT_NULL;
    Variant danglingNumber;
    danglingNumber.vt = VT_BYREF | VT_I4;
    for (const Variant* value : {&null, &danglingNumber}) {
        EXPECT_RAISES(OleVarToStr(*value), EVariantError, "Invalid variant type conversion");
    }
    EXPECT_THROW(OleVarToInt(Variant("twelve")), EVariantError);
    EXPECT_RAISES(OleVarToChar(Variant(L"\u0416")), EInvalidPropertyValue,
                  "The character U+0416 does not fit in one byte of code page 1252");
    // Two UTF-16 units make up this character, yet the message names it as one code point.
    EXPECT_RAISES(OleVarToChar(Variant(L"\U0001F600")), EInvalidPropertyValue,
                  "The character U+1F600 does not fit in one byte of code page 1252");
}

TEST(Variant, WritesResultsOnlyThroughReferencesAndKeepsTheirTypes) {
    Variant small = Variant::Short(1);
    Variant text = "old";
    Variant variable;
    const Variant byValue = 3;

    // The target stays VT_I2, and 70000 does not fit in 16 bits, so 70000 - 65536 = 4464 remains.
    OleVarSet(small.Reference(), 70000);
    OleVarSet(text.Reference(), "new");
    OleVarSet(variable.Reference(), "anything");
    OleVarSet(byValue, 4);

    EXPECT_EQ(small.vt, VT_I2);
    EXPECT_EQ(small.iVal, 4464);
    EXPECT_EQ(OleVarToStr(text), "new");
    EXPECT_EQ(OleVarToStr(variable), "anything");
    EXPECT_EQ(byValue.lVal, 3);
}

TEST(VariantCp932, CountsCharactersAndNotBytes) {
    // Five bytes but three characters: two of two bytes each, and the exclamation mark.
    const Variant text = "\x93\xFA\x96\x7B!";
    EXPECT_EQ(ViewOf(text.bstrVal), L"\u65E5\u672C!");
    EXPECT_EQ(OleVarToStr(text), "\x93\xFA\x96\x7B!");
    EXPECT_EQ(OleVarToChar(Variant(L"\uFF61")), '\xA1');
    EXPECT_RAISES(OleVarToChar(text), EInvalidPropertyValue,
                  "The character U+65E5 does not fit in one byte of code page 932");
}

TEST(OleCheck, RaisesForAFailureOnly) {
    EXPECT_NO_THROW(OleCheck(S_FALSE));
    // The number is 0x8007000E read as a signed value.
    EXPECT_RAISES(OleCheck(E_OUTOFMEMORY), EOleError, "OLE Error: -2147024882");
}

}  // namespace
}  // namespace lingotrove::test
