/*
 * Checks the records that describe languages, locales and contexts: what Init derives from the
 * ids, how comma texts become lists, which sub-language ends up in a locale id, and what a copy
 * carries. Records are built through CreateData, through MakeLanguage or field by field, and each
 * test makes its own, so the tests can run in any order. Expected ids are written as literals,
 * with the primary language in the low ten bits and the sub-language above it.
 */
#include <chrono>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/dictionary/translation.h"
#include "engine/errors.h"
#include "engine/locale/language.h"
#include "engine/locale/locale.h"
#include "support/engine/memory_dictionary.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

TEST(Language, InitFillsOnlyWhatIsEmptyAndResetsTheNativeOne) {
    auto russian = TQoLanguage::CreateData(LANG_RUSSIAN, 0, 0, "", "", "Russkij", "", 0, {});
    russian.Init();
    EXPECT_EQ(std::tie(russian.EnglishName, russian.NativeName), std::tuple("Russian", "Russkij"));
    EXPECT_EQ(std::tie(russian.ISOLanguage, russian.ISODefaultCountry), std::tuple("ru", "RU"));
    EXPECT_EQ(std::tie(russian.CodePage, russian.Charset), std::tuple(1251, RUSSIAN_CHARSET));
    // Made with sub-language 0, yet the id holds sub-language 1: 1 << 10 is 0x0400, plus primary
    // 0x19.
    EXPECT_EQ(russian.GetLCID(), 0x0419);

    // The first listed sub-language is the default, not the lowest: 3 << 10 is 0x0C00, plus
    // primary 7.
    EXPECT_EQ(MakeLanguage(LANG_GERMAN, "3,1").GetDefaultLCID(), 0x0C07);
    EXPECT_THAT(MakeLanguage(LANG_CHINESE, "1").EnglishName, testing::EndsWith(", Traditional"));
    EXPECT_THAT(MakeLanguage(LANG_CHINESE, "2").EnglishName, testing::EndsWith(", Simplified"));
    // A primary without data of its own falls back to code page 1252.
    EXPECT_EQ(MakeLanguage(0x3FE).CodePage, 1252);

    // A negative primary ends as 0, the native language, and Init then overrides even the fields
    // that were filled: names, sub-languages and options.
    auto native = TQoLanguage::CreateData(-3, 2, 1250, "1,2", "German", "Deutsch", "", 0, {qoloTest});
    native.Init();
    EXPECT_EQ(std::tie(native.Primary, native.DefaultSub, native.EnglishName, native.NativeName),
              std::tuple(0, 0, "Native", "Native"));
    EXPECT_EQ(native.GetAllSubs(), "");
    EXPECT_EQ(native.Options, TQoLanguageOptions{qoloPureASCII});
}

TEST(Language, ItsListsAreCommaTextsAndAreCopiedByContent) {
    TQoLanguage language = MakeLanguage(LANG_GERMAN, "2");
    // A list that does not read leaves the one before it whole.
    for (const char* text : {"4,0,-1,x", "5,6,99999999999"}) {
        // Both texts start with readable numbers and fail on the last one, the second because it
        // exceeds 32 bits. A setter that filled the list as it read would leave 4,0,-1 or 5,6
        // behind.
        EXPECT_THROW(language.SetAllSubs(text), EConvertError) << text;
        EXPECT_EQ(language.GetAllSubs(), "2") << text;
    }
    // A string list heeds Duplicates only while it is sorted, so both are set to make the second 3
    // raise. The old list must survive this error too.
    language.Subs.SetSorted(true);
    language.Subs.Duplicates = dupError;
    EXPECT_THROW(language.SetAllSubs("3,3"), EListError);
    EXPECT_EQ(language.GetAllSubs(), "2");
    EXPECT_THROW(language.GetSubId(1), EListError);
    // Sorting goes off again because the order is checked below: a sorted list would turn 3,1 into
    // 1,3.
    language.Subs.SetSorted(false);
    EXPECT_EQ(language.GetBundleExtension(), "_de");

    // Entries are stored as numbers, so 03 reads back as 3.
    language.SetAllSubs("03,1");
    language.SetISOAllCountries("AT,DE");
    const TQoLanguage copy = language.Copy();
    language.Subs.Add("4");
    // Self-assignment must not empty the lists before it reads them.
    language.Assign(language);
    EXPECT_EQ(language.GetAllSubs(), "3,1,4");
    EXPECT_EQ(copy.GetAllSubs(), "3,1");
    EXPECT_EQ(copy.GetISOAllCountries(), "AT,DE");
    EXPECT_EQ(copy.GetBundleExtension(), "_de_AT");
}

TEST(Language, TheSubLanguageIsSelectedAmongTheListedOrGuessedFromTheCodePage) {
    // A listed wish is taken, and an unlisted 5 falls back to the first entry, 1. With no list
    // there is nothing to check against, so 5 stands, while -1 still becomes 1.
    for (const auto& [subs, wanted, selected] : {std::tuple{"1,2", 2, 2}, {"1,2", 5, 1}, {"", 5, 5}, {"", -1, 1}}) {
        TQoLanguage language = MakeLanguage(LANG_GERMAN, subs);
        language.SelectSub(wanted);
        EXPECT_EQ(language.SelectedSub, selected) << subs << " " << wanted;
        // Selecting does not move the record's own locale: with sub-language 2 selected it would
        // otherwise be 0x0807.
        EXPECT_EQ(language.GetLocale(), 0x0407);
    }
    // Without a sub-language the code page decides where it can: Chinese with 936 gives
    // sub-language 2, with 950 sub-language 1. German with 1252 stays a bare 7, and primary 0
    // stays 0.
    for (const auto& [primary, codePage, locale] :
         {std::tuple{4, 936, 0x0804}, {4, 950, 0x0404}, {26, 1251, 0x0C1A}, {7, 1252, 7}, {0, 936, 0}}) {
        EXPECT_EQ(TQoLanguage::CreateData(primary, 0, codePage, "", "", "", "", 0, {}).GetLocale(), locale);
    }
}

TEST(Locale, InitCompletesItAndACopyLeavesSortAndCharsetOut) {
    TQoLocale locale;
    locale.Primary = LANG_GREEK;
    locale.Sub = 1;
    locale.EnglishCountryName = "Hellas";
    locale.Init();
    EXPECT_EQ(std::tie(locale.EnglishLanguageName, locale.EnglishCountryName, locale.CodePage, locale.Charset),
              std::tuple("Greek", "Hellas", 1253, GREEK_CHARSET));

    locale.SortID = 1;
    // The sort id sits above the low 16 bits: 1 << 16, plus 1 << 10, plus 8.
    EXPECT_EQ(locale.GetLocale(), 0x10408);
    const TQoLocale copy = locale.Copy();
    EXPECT_EQ(std::tie(copy.EnglishCountryName, copy.SortID, copy.Charset), std::tuple("Hellas", 0, 0));
}

TEST(Locale, TheEuroSignGoesByCountryDateAndMode) {
    using namespace std::chrono;
    // Apart from the first row, the last day before the euro, each date is the first day of its
    // phase, so a comparison that is off by one day fails.
    for (const auto& [date, phase, normal, business] : {std::tuple{1998y / 12 / 31, qoeLocal, false, false},
                                                        {1999y / 1 / 1, qoeLocalAndEuro, false, true},
                                                        {2002y / 1 / 1, qoeEuroAndLocal, true, true},
                                                        {2002y / 7 / 1, qoeEuro, true, true}}) {
        EXPECT_EQ(EMUPhaseOn(date), phase);
        EXPECT_EQ(ShowsEuroSign(phase, qoeNormal), normal);
        EXPECT_EQ(ShowsEuroSign(phase, qoeBusiness), business);
        EXPECT_FALSE(ShowsEuroSign(phase, qoeIgnore));
    }
    // The country decides, not the language: German in Switzerland and Portuguese in Brazil keep
    // their own symbol. The sort id set below must not disturb the match.
    for (const auto& [id, symbol] : {std::pair{0x1809, "\x80"}, {0x081D, "\x80"}, {0x0807, "own"}, {0x0416, "own"}}) {
        TQoLocale locale;
        locale.Primary = QoGetPrimaryFromLocale(id);
        locale.Sub = QoGetSubFromLocale(id);
        locale.SortID = 1;
        locale.CurrencyString = "own";
        EXPECT_EQ(locale.GetEMUCurrencyString(), symbol) << id;
    }
}

TEST(Context, CodesAndColumnsConvertBothWays) {
    // The codes are not bit flags: 1 means both parts, 2 the component alone and 3 the form alone.
    for (const auto& [code, type] :
         {std::pair{0, TQoContextType{}}, {1, {qoctForm, qoctComponent}}, {2, {qoctComponent}}, {3, {qoctForm}}}) {
        EXPECT_EQ(TQoContext::CodeToContextType(code), type);
        EXPECT_EQ(TQoContext::ContextTypeToCode(type), code);
    }
    EXPECT_RAISES(TQoContext::CodeToContextType(4), EQoLingo, "Invalid context code (4)");
    EXPECT_THROW(TQoContext::CodeToContextType(-1), EQoLingo);
    // The byte 0x7F parts the text from its context, whose two names follow each other directly.
    EXPECT_EQ(TQoTranslation("OK", "Main", "Save").GetKey(), "OK\177MainSave");
}

}  // namespace
}  // namespace lingotrove::test
