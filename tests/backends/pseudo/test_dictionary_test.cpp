/*
 * Checks that TQoTestDictionary picks a mock translation from its test type and language, and
 * applies it only in the language at index 1. Options count at the moment the test is made, so the
 * order of setting, loading and opening decides the result.
 */
#include "backends/pseudo/test_dictionary.h"

#include <gtest/gtest.h>

#include "backends/stored.h"

namespace lingotrove::test {
namespace {

/// What a dictionary makes of a text in its test language, whatever code page that has.
std::string Pseudo(TQoTestDictionary& dictionary, std::string_view text) {
    dictionary.Binding = qobiNone;
    dictionary.SetLanguage(1);
    dictionary.Open();
    return dictionary.Translate(text);
}

TEST(TestDictionary, TranslatesOnlyInItsSecondLanguage) {
    TQoTestDictionary dictionary;
    dictionary.Open();
    EXPECT_EQ(dictionary.ActiveLanguage(), 1);
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "File"), "OPEN");

    // Index 2 has a Finnish name too but returns the text as it is.
    int index = 0;
    for (const auto& [name, text] :
         {std::pair{"Native", "Open"}, {"Finnish (Translated)", "OPEN"}, {"Finnish (Native)", "Open"}}) {
        dictionary.SetLanguage(index++);
        EXPECT_EQ(dictionary.ActiveLanguageData()->EnglishName, name);
        EXPECT_EQ(dictionary.Translate("Open"), text);
    }
}

TEST(TestDictionary, ChoosesTheTestByTypeAndLanguage) {
    const std::tuple<TQoTestType, int, const char*> kCases[]{
        {qottCover, 0, "**"},
        {qottMinimum, 0, "m"},
        {qottCodePage, LANG_GERMAN, "Ab+!"},
        {qottCodePage, LANG_RUSSIAN, "\xC0\xE1+!"},
        {qottCodePage, LANG_JAPANESE, "\x82\x60\x82\x82"},
        {qottCodePage, LANG_HEBREW, "\xE0\xE1"},
    };
    // The options are set before Pseudo opens the dictionary. 100 percent of the two letters in Ab
    // adds two characters, + and !, for German and Russian; Japanese and Hebrew change the letters
    // only.
    for (const auto& [type, primary, expected] : kCases) {
        TQoTestDictionary dictionary;
        dictionary.TestType = type;
        dictionary.TestPrimary = primary;
        dictionary.ReplaceChar = '*';
        dictionary.ReductionChar = "m";
        dictionary.SingleByteOptions = {qostExpand};
        dictionary.From1To5 = 100;
        dictionary.ExpandChar = '+';
        dictionary.LastChar = '!';
        EXPECT_EQ(Pseudo(dictionary, "Ab"), expected);
        // A text without letters comes back as it was in all six cases, even under the cover test.
        EXPECT_EQ(dictionary.Translate("-"), "-");
    }
}

TEST(TestDictionary, MakesItsTestOnceWhenLoadedOrWhileDesigningWhenAsked) {
    TQoTestDictionary saved;
    saved.TestType = qottCover;
    for (const bool designing : {false, true}) {
        TQoTestDictionary loaded;
        loaded.SetDesigning(designing);
        SaveAndLoad(saved, loaded);
        loaded.ReplaceChar = '*';
        // Outside design, loading makes the test with the saved dot, so * comes too late. While
        // designing, the first Pseudo makes it, after * was set. By the time of # both have their
        // test and keep it.
        EXPECT_EQ(Pseudo(loaded, "Ab"), designing ? "**" : "..");
        loaded.ReplaceChar = '#';
        EXPECT_EQ(Pseudo(loaded, "Ab"), designing ? "**" : "..");
    }
}

}  // namespace
}  // namespace lingotrove::test
