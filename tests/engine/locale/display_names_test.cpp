/*
 * Checks how names for languages and locales are put together from a name, the language numbers
 * and a code page, and then how a dictionary translates them. The first test uses the plain
 * functions on tables of cases; the second goes through locale and language objects with no
 * dictionary, the default one or a given one.
 */
#include "engine/locale/display_names.h"

#include <tuple>

#include <gtest/gtest.h>

#include "support/engine/memory_dictionary.h"

namespace lingotrove::test {
namespace {

TEST(DisplayNames, LanguagesWithSeveralScriptsOrFormsAreToldApart) {
    for (const auto& [name, primary, codePage, expected] : {
             // The part in brackets or after a dash is cut off, and the code page picks the
             // script: 936 gives Simplified and 950 Traditional. The space before the bracket
             // stays, hence the one before the comma.
             std::tuple{"Spanish - Modern", 10, 1252, "Spanish"},
             {"Chinese (PRC)", 4, 936, "Chinese , Simplified"},
             {"Chinese", 4, 950, "Chinese, Traditional"},
             {"Korean", 18, 949, "Korean"},
             {"Korean(Johab)", 18, 1361, "Korean, Johab"},
             {"Upper Sorbian", 46, 1252, "Upper Sorbian"},
         }) {
        EXPECT_EQ(LanguageDisplayName(name, primary, codePage), expected);
    }
    for (const auto& [name, primary, sub, codePage, expected] : {
             // Sub-language 0 adds no country, and code page 0 tells no script. For Norwegian and
             // Johab the form takes the country's place.
             std::tuple{"German", 7, 3, 1252, "German (Land)"},
             {"German", 7, 0, 1252, "German"},
             {"Norwegian Nynorsk", 20, 2, 1252, "Norwegian (Nynorsk)"},
             {"Serbian (Latin)", 26, 2, 1250, "Serbian-Latin (Land)"},
             {"Bosnian (Latin)", 26, 5, 1250, "Bosnian (Land)"},
             {"Chinese", 4, 2, 0, "Chinese (Land)"},
             {"Korean", 18, 2, 1361, "Korean, Johab (Johab)"},
             {"Uzbek (Cyrillic)", 67, 2, 1251, "Uzbek, Cyrillic (Land)"},
             {"Azeri (Latin)", 44, 1, 1254, "Azeri, Latin (Land)"},
         }) {
        EXPECT_EQ(LocaleDisplayName(name, "Land", primary, sub, codePage), expected);
    }
}

TEST(DisplayNames, EachPartIsTranslatedByTheGivenOrTheDefaultDictionary) {
    TQoLocale locale;
    locale.Primary = LANG_CHINESE;
    locale.Sub = 1;
    locale.CodePage = 950;
    locale.EnglishLanguageName = "Chinese";
    locale.EnglishCountryName = "Taiwan";
    locale.NativeLanguageName = "Zhongwen";
    locale.NativeCountryName = "Tai";
    EXPECT_EQ(locale.GetDisplayName(qodnTranslated, nullptr), "Chinese, Traditional (Taiwan)");

    // Language, script and country are looked up one by one, so each needs its own row.
    MemoryDictionary first({LANG_GERMAN}, {{"Chinese", "Chinesisch"}, {"Traditional", "Lang"}, {"Taiwan", "Insel"}});
    MemoryDictionary second({LANG_FRENCH}, {{"German", "Allemand"}, {"Bokmal", "Livre"}});
    first.OpenIn(1);
    second.OpenIn(1);
    // Without a given dictionary the one opened first answers, not the latest.
    EXPECT_EQ(locale.GetDisplayName(qodnTranslated, nullptr), "Chinesisch, Lang (Insel)");
    EXPECT_EQ(locale.GetDisplayName(qodnEnglish, &first), "Chinese, Traditional (Taiwan)");
    // The script has no native name and stays English here, although this dictionary could
    // translate it.
    EXPECT_EQ(locale.GetDisplayName(qodnNative, &first), "Zhongwen, Traditional (Tai)");
    EXPECT_EQ(MakeLanguage(LANG_GERMAN).GetDisplayName(qodnTranslated, &second), "Allemand");
    EXPECT_EQ(MakeLanguage(LANG_GERMAN).GetDisplayName(qodnNative, &second), "Deutsch");
    EXPECT_EQ(TQoDictionary::GetSubLanguageDisplayName("Norway", 20, 1, true, &second), "Livre");
}

}  // namespace
}  // namespace lingotrove::test
