/*
 * Checks how a dictionary finds and lists languages and locales. The first test covers the choice
 * of a language for a locale, the second the reading of one system locale into a TQoLocale, and
 * the third the merging of a dictionary's own locales with those of the system. Lists of names
 * come back in a TStringList, whose objects carry the matching ids.
 */
#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/base/string_list.h"
#include "support/engine/memory_dictionary.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

TQoLocale CustomLocale(int id, const char* country) {
    TQoLocale locale;
    // Splits the id into its two parts, from which GetLocale gives it back. Fields not set here,
    // such as the charset, keep their defaults.
    locale.Primary = QoGetPrimaryFromLocale(id);
    locale.Sub = QoGetSubFromLocale(id);
    locale.EnglishCountryName = country;
    locale.IsCustom = true;
    return locale;
}

TEST(Enumeration, TheBestLanguageForALocaleHasItsSubLanguageThenNoneThenAny) {
    MemoryDictionary dictionary;
    dictionary.Languages = {MakeLanguage(0),
                            MakeLanguage(LANG_GERMAN, "1"),
                            MakeLanguage(LANG_GERMAN),
                            MakeLanguage(LANG_GERMAN, "4,3"),
                            MakeLanguage(LANG_FRENCH, "2"),
                            MakeLanguage(LANG_ENGLISH)};
    // For German, sub-language 1 finds its exact entry at 1 and 3 finds "4,3" at 3, while 2 is
    // listed nowhere and takes the entry without sub-languages at 2. French has only "2", so
    // 0x040C takes that. The user default 0x0400 leads to English, Italian gives -1, and 0 gives
    // the entry at 0.
    for (const auto& [locale, index] :
         {std::pair{0x0407, 1}, {0x0C07, 3}, {0x0807, 2}, {0x040C, 4}, {0x0400, 5}, {0x0410, -1}, {0, 0}}) {
        EXPECT_EQ(dictionary.LocaleToLanguage(locale), index) << locale;
    }

    TStringList names;
    dictionary.GetPrimaryLanguages(names, false);
    // The three German entries give one name, at the place of the first.
    EXPECT_THAT(names.Lines(), ElementsAre("Native", "German", "French", "English"));
    EXPECT_EQ(names.Object(2), LANG_FRENCH);

    dictionary.OpenIn(4);
    EXPECT_EQ(dictionary.GetLanguage(4), dictionary.ActiveLanguageData());
    // Held across the next call to show that a record once handed out is not overwritten by a
    // later one.
    const auto kept = dictionary.GetLanguage(3);
    EXPECT_EQ(dictionary.GetLanguage(5)->Primary, LANG_ENGLISH);
    EXPECT_EQ(kept->GetAllSubs(), "4,3");
}

TEST(Enumeration, ASystemLocaleIsReadWholeUnlessItHasNoAnsiCodePage) {
    TQoLocale us;
    ASSERT_TRUE(TQoDictionary::GetSystemLocaleData(0x0409, us));
    EXPECT_EQ(std::tie(us.EnglishCountryName, us.Win16LanguageName, us.CurrencyString, us.TimePMString),
              std::tuple("United States", "ENU", "$", "PM"));
    EXPECT_EQ(std::tie(us.ThousandSeparator, us.DecimalSeparator, us.DateSeparator, us.TimeSeparator),
              std::tuple(',', '.', '/', ':'));
    EXPECT_EQ(std::tie(us.CurrencyDecimals, us.MeasurementSystem, us.CalendarType, us.FirstDayOfWeek),
              std::tuple(2, qomsUS, qoctGregorian, qowdSunday));
    // Day names start with Monday at 0, so Sunday is 6, whatever the locale's first day of the
    // week is.
    EXPECT_EQ(std::tie(us.ShortMonthNames[11], us.LongMonthNames[0], us.ShortDayNames[6], us.LongDayNames[0]),
              std::tuple("Dec", "January", "Sun", "Monday"));

    for (const int id : {0x0439, 0xFFFF}) {
        TQoLocale locale;
        EXPECT_FALSE(TQoDictionary::GetSystemLocaleData(id, locale));
        // A failed read must leave the caller's record untouched.
        EXPECT_EQ(locale, TQoLocale{});
    }
}

TEST(Enumeration, CustomLocalesReplaceOrFollowThoseOfTheSystem) {
    MemoryDictionary dictionary;
    // The first id is one that the system has as well, so it replaces that locale; 0xFC19 is
    // Russian with sub-language 63, is new and goes last. The total therefore grows by one and not
    // by two.
    dictionary.Locales = {CustomLocale(0x0419, "Rus"), CustomLocale(0xFC19, "Moon")};

    const std::vector<TQoLocale> locales = dictionary.GetAllLocales();
    EXPECT_EQ(locales.size(), TQoDictionary::GetSystemLocaleIds().size() + 1);
    EXPECT_EQ(locales.size(), dictionary.GetAllLocaleIds().size());
    EXPECT_EQ(locales.back().EnglishCountryName, "Moon");
    const auto russia = std::ranges::find(locales, 0x0419, &TQoLocale::GetLocale);
    ASSERT_NE(russia, locales.end());
    // The custom locale was given no charset, so this one has been filled in for it.
    EXPECT_EQ(std::tie(russia->EnglishCountryName, russia->Charset), std::tuple("Rus", RUSSIAN_CHARSET));
    EXPECT_TRUE(dictionary.IsLocaleSupported(0xFC19));
    EXPECT_FALSE(dictionary.IsLocaleSupported(0xF819));

    TStringList names;
    // The names follow the order of the language's sub-languages, and the repeated 63 is listed
    // once.
    dictionary.GetSubLanguages(MakeLanguage(LANG_RUSSIAN, "63,1,63"), names, false);
    EXPECT_THAT(names.Lines(), ElementsAre("Moon", "Rus"));
    EXPECT_EQ(names.Object(0), 0xFC19);
    names.Clear();
    // Without sub-languages of its own the language gets the countries of its primary language,
    // here under their native names.
    dictionary.GetSubLanguages(MakeLanguage(LANG_GERMAN), names, true);
    EXPECT_THAT(names.Lines(), testing::IsSupersetOf({"Deutschland", "Schweiz"}));
}

}  // namespace
}  // namespace lingotrove::test
