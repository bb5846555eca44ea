/*
 * Checks which language and locale a dictionary puts into effect for those it is asked for, under
 * the different bindings and check levels. Each test fills a MemoryDictionary, whose given
 * languages start at index 1, opens it, changes it and compares what is in effect with what was
 * requested, often together with the events announced. Activation also moves the thread's locale
 * and the global format settings, so some tests compare those before and after a refused change.
 * The ActivationAnyCodePage tests take their code page from the system they run on, while the
 * others have fixed expectations.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/text/code_pages.h"
#include "platform/base/decimal.h"
#include "platform/base/format_settings.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"
#include "support/engine/memory_dictionary.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

/// The active language, the language's locale and the active locale.
auto InEffect(const TQoDictionary& dictionary) {
    // The second and third values can differ: the language's locale belongs to the active
    // language, while the active locale is the one that the thread gets.
    return std::tuple(dictionary.ActiveLanguage(), dictionary.LanguageLocale(), dictionary.ActiveLocale());
}

TEST(Activation, TheBindingSaysWhichOfLanguageAndLocaleLeads) {
    // Locale ids hold the primary language in the low ten bits and the sub-language above, so
    // 0x0407 is German with sub-language 1. The row with 0x0400, the user default, expects it
    // resolved to 0x0409. Under qobiLanguageToLocale, 0x0416 picks Portuguese at 2 although that
    // lists only sub-language 2, and 0x040C finds no French, so index 1 opens and not the 2 that
    // was asked for.
    for (const auto& [binding, language, locale, expected] : {
             std::tuple{qobiNone, 1, 0x040C, std::tuple{1, 0x0407, 0x040C}},
             {qobiNone, 1, 0x0400, {1, 0x0407, 0x0409}},
             {qobiLocaleToLanguage, 1, 0x040C, {1, 0x0407, 0x0407}},
             {qobiLocaleToLanguage, 0, 0x040C, {0, 0, 0}},
             {qobiLocaleToLanguage, kUserDefaultLanguage, 0x040C, {3, 0x0409, 0x0409}},
             {qobiLocaleToLanguage, kSystemDefaultLanguage, 0x040C, {3, 0x0409, 0x0409}},
             {qobiLanguageToLocale, 1, 0x0416, {2, 0x0416, 0x0416}},
             {qobiLanguageToLocale, 2, 0x040C, {1, 0x0407, 0x040C}},
         }) {
        // The user's own American English is taken although British is this language's default.
        MemoryDictionary dictionary({LANG_GERMAN});
        dictionary.Languages.push_back(MakeLanguage(LANG_PORTUGUESE, "2"));
        dictionary.Languages.push_back(MakeLanguage(LANG_ENGLISH, "2,1"));
        dictionary.Binding = binding;
        // The dictionary is still closed, so this only stores the request; OpenIn resolves locale
        // and language together under the binding set before.
        dictionary.SetLocale(locale);
        dictionary.OpenIn(language);
        EXPECT_EQ(InEffect(dictionary), expected) << binding << " " << language << " " << locale;
        // Opening must not overwrite the requests: a default language still reads back as the
        // default constant, although index 3 is active.
        EXPECT_EQ(std::tuple(dictionary.Language(), dictionary.Locale()), std::tuple(language, locale));
    }
}

TEST(Activation, WithoutTheUsersLanguageTheFirstRealOneOpensEvenAtIndexZero) {
    for (const TQoBinding binding : {qobiLocaleToLanguage, qobiLanguageToLocale}) {
        MemoryDictionary dictionary({LANG_GERMAN, LANG_FRENCH});
        // Removes the entry ahead of the given languages, so German moves from index 1 to 0, where
        // a search that starts at 1 would miss it.
        dictionary.Languages.erase(dictionary.Languages.begin());
        dictionary.Binding = binding;
        dictionary.Open();
        EXPECT_EQ(dictionary.ActiveLanguageData()->EnglishName, "German") << binding;
    }
}

TEST(Activation, OnlyARealChangeOfAnOpenDictionaryIsAnnounced) {
    MemoryDictionary dictionary({LANG_ENGLISH, LANG_GERMAN, LANG_FRENCH});
    std::string events;
    dictionary.OnLanguageChange = [&](TComponent&) { events += "language "; };
    dictionary.OnLocaleChange = [&](TComponent&) { events += "locale "; };
    // Returns the events since the last call and empties the string, so each expectation covers
    // only the steps just before it.
    const auto announced = [&] { return std::exchange(events, {}); };

    // While the dictionary is closed, puts and synchronizations announce nothing; the language
    // stored here takes effect at Open.
    dictionary.SetLanguage(2);
    dictionary.SynchronizeLocale();
    EXPECT_EQ(announced(), "");
    dictionary.Open();
    EXPECT_EQ(announced(), "language locale ");
    dictionary.Open();
    dictionary.SetLanguage(2);
    // The locale already followed the language to 0x0407 when the dictionary opened, so asking for
    // it outright changes nothing.
    dictionary.SetLocale(0x0407);
    dictionary.SynchronizeLanguage();
    EXPECT_EQ(announced(), "") << "what is in effect already, though not what was asked for";

    // The locale becomes 0x040C but the language stays German, since under this binding a change
    // of locale does not move the language. SynchronizeLanguage below then brings it to French at
    // 3.
    dictionary.SetPrimaryLanguage(LANG_FRENCH);
    EXPECT_EQ(announced(), "locale ");
    dictionary.SynchronizeLanguage();
    EXPECT_EQ(announced(), "language ");
    EXPECT_EQ(InEffect(dictionary), std::tuple(3, 0x040C, 0x040C));

    dictionary.Binding = qobiLanguageToLocale;
    // The locale becomes 0x080C, which is still French, so the language at index 3 stays and only
    // the locale is announced.
    dictionary.SetSubLanguage(2);
    EXPECT_EQ(announced(), "locale ");
    // The active locale returns to 0x040C, while the language's own locale keeps the 0x080C that
    // the last put gave it.
    dictionary.SynchronizeLocale();
    EXPECT_EQ(announced(), "locale ");
    EXPECT_EQ(InEffect(dictionary), std::tuple(3, 0x080C, 0x040C));
    // Swiss German needs another language, so under this binding one put announces both changes.
    dictionary.SetLocale(0x0807);
    EXPECT_EQ(announced(), "language locale ");

    dictionary.Binding = qobiNone;
    dictionary.SetLocale(0x0410);
    dictionary.SynchronizeLanguage();
    EXPECT_EQ(dictionary.ActiveLanguage(), 1) << "without Italian, the user's language";
}

/// One put or synchronization, and its argument where it has one.
struct Step {
    enum { Language, Locale, Primary, Sub, SynchronizeLanguage, SynchronizeLocale } what;
    // Stays 0 for the two synchronizations, which ignore it.
    int value = 0;

    void ApplyTo(TQoDictionary& dictionary) const {
        switch (what) {
        case Language:
            return dictionary.SetLanguage(value);
        case Locale:
            return dictionary.SetLocale(value);
        case Primary:
            return dictionary.SetPrimaryLanguage(value);
        case Sub:
            return dictionary.SetSubLanguage(value);
        case SynchronizeLanguage:
            return dictionary.SynchronizeLanguage();
        case SynchronizeLocale:
            return dictionary.SynchronizeLocale();
        }
    }
};

TEST(Activation, APutTakesEffectWhereSomethingElseIsInEffectWhateverWasAskedForLast) {
    // German is 1 and French 2; each dictionary opens in German, and the steps move away from what they asked for.
    const struct {
        TQoBinding binding;
        // Run after opening but before the handlers are attached, so what these steps announce is
        // not counted.
        std::vector<Step> before;
        // The step under test. It often repeats an earlier request that is no longer in effect: in
        // the first case 0x0407 was asked for, then language 2 moved the locale to 0x040C, so
        // asking for 0x0407 again must change the locale. A comparison with the last request would
        // wrongly skip it.
        Step put;
        // In the order of InEffect: language, the language's locale, active locale.
        std::tuple<int, int, int> expected;
        std::string announced;
    } cases[] = {
        {qobiLocaleToLanguage,
         {{Step::Locale, 0x0407}, {Step::Language, 2}},
         {Step::Locale, 0x0407},
         {2, 0x040C, 0x0407},
         "locale "},
        {qobiLocaleToLanguage,
         {{Step::Locale, 0x0407}, {Step::Language, 2}},
         {Step::Primary, LANG_GERMAN},
         {2, 0x040C, 0x0407},
         "locale "},
        {qobiLocaleToLanguage, {{Step::Locale, 0x040C}}, {Step::Language, 1}, {1, 0x0407, 0x0407}, "locale "},
        {qobiLocaleToLanguage,
         {{Step::Locale, 0x040C}, {Step::SynchronizeLanguage}},
         {Step::Language, 1},
         {1, 0x0407, 0x0407},
         "language locale "},
        {qobiLanguageToLocale, {{Step::Locale, 0x040C}}, {Step::Language, 1}, {1, 0x0407, 0x040C}, "language "},
        {qobiLanguageToLocale,
         {{Step::Locale, 0x040C}, {Step::Language, 1}},
         {Step::Locale, 0x040C},
         {2, 0x040C, 0x040C},
         "language "},
        {qobiLanguageToLocale,
         {{Step::Locale, 0x0807}, {Step::SynchronizeLocale}},
         {Step::Locale, 0x0807},
         {1, 0x0807, 0x0807},
         "locale "},
        {qobiLanguageToLocale,
         {{Step::Locale, 0x0807}, {Step::Language, 2}},
         {Step::Sub, SUBLANG_GERMAN_SWISS},
         {1, 0x0807, 0x0807},
         "language "},
        {qobiNone,
         {{Step::Locale, 0x040C}, {Step::SynchronizeLocale}},
         {Step::Locale, 0x040C},
         {1, 0x0407, 0x040C},
         "locale "},
        {qobiNone,
         {{Step::Locale, 0x040C}, {Step::SynchronizeLanguage}},
         {Step::Language, 1},
         {1, 0x0407, 0x040C},
         "language "},
        {qobiNone, {}, {Step::Language, kUserDefaultLanguage}, {1, 0x0407, 0x0409}, ""},
    };
    int number = 0;
    for (const auto& [binding, before, put, expected, announced] : cases) {
        ++number;
        MemoryDictionary dictionary({LANG_GERMAN, LANG_FRENCH});
        dictionary.Binding = binding;
        dictionary.OpenIn(1);
        for (const Step& step : before) {
            step.ApplyTo(dictionary);
        }
        std::string events;
        dictionary.OnLanguageChange = [&](TComponent&) { events += "language "; };
        dictionary.OnLocaleChange = [&](TComponent&) { events += "locale "; };

        put.ApplyTo(dictionary);
        EXPECT_EQ(InEffect(dictionary), expected) << "case " << number;
        EXPECT_EQ(events, announced) << "case " << number;
        // The locale's record and the thread's locale must both follow the active locale, not just
        // the number that the dictionary reports.
        EXPECT_EQ(std::tuple(dictionary.ActiveLocaleData()->GetLocale(), ::GetThreadLocale()),
                  std::tuple(dictionary.ActiveLocale(), static_cast<LCID>(dictionary.ActiveLocale())))
            << "case " << number;

        // What is in effect now is put in effect by the same put, which so does nothing.
        const auto records = std::tuple(dictionary.ActiveLanguageData(), dictionary.ActiveLocaleData());
        put.ApplyTo(dictionary);
        // These are pointers, so a record that was loaded again with equal contents would fail
        // here, even if no event were announced.
        EXPECT_EQ(std::tuple(dictionary.ActiveLanguageData(), dictionary.ActiveLocaleData()), records)
            << "case " << number;
        // The events were not cleared after the first put, so an equal string means that the
        // second added nothing.
        EXPECT_EQ(events, announced) << "case " << number << ", again";
    }
}

TEST(Activation, AnIndexOutsideTheDataIsAnErrorButAStoredNegativeOneOpensTheDefaultLanguage) {
    // The user's English is not the default language, which is the first real one.
    MemoryDictionary dictionary({LANG_GERMAN, LANG_ENGLISH});
    // The valid indices are 0 to 2: the entry at 0 and the two languages given.
    EXPECT_RAISES(dictionary.OpenIn(3), ERangeError, "Language index 3 is out of range");
    EXPECT_FALSE(dictionary.IsOpen());
    // The request stays -3 while index 1 becomes active, so a stored index that means nothing here
    // still opens the dictionary.
    dictionary.OpenIn(-3);
    EXPECT_EQ(std::tuple(dictionary.Language(), dictionary.ActiveLanguage()), std::tuple(-3, 1));

    for (const int index : {3, -3}) {
        const std::string message = "Language index " + std::to_string(index) + " is out of range";
        // Opened again at 2 in each round, so that the refused put has a known request to leave in
        // place.
        dictionary.OpenIn(2);
        // An open dictionary is stricter than OpenIn: here -3 is refused just as 3 is.
        EXPECT_RAISES(dictionary.SetLanguage(index), ERangeError, message);
        EXPECT_EQ(dictionary.Language(), 2);
        EXPECT_RAISES(dictionary.GetLanguage(index), ERangeError, "Out of language range");
        EXPECT_RAISES(dictionary.GetLocale(index), ERangeError, "Out of locale range");
    }

    dictionary.Close();
    dictionary.Languages.clear();
    // With no languages there is no default for a negative index to fall back on, whereas index 0
    // below still opens, with a record whose name is empty.
    for (const int index : {-1, -3}) {
        EXPECT_RAISES(dictionary.OpenIn(index), EQoLingo, "System does not support any language of the dicitonary!");
    }
    dictionary.OpenIn(0);
    EXPECT_EQ(dictionary.ActiveLanguageData()->EnglishName, "");
}

TEST(Activation, TheCheckLevelRefusesWhatCannotBeShownExceptWhileDesigning) {
    MemoryDictionary dictionary({LANG_RUSSIAN, LANG_GERMAN});
    dictionary.Languages[2].CodePage = 4711;
    dictionary.CheckLevel = qoclCodePage;
    // Neither language passes: Russian does not fit the code page that this test expects, and
    // German has just been given one that the checks refuse.
    EXPECT_EQ(dictionary.GetDefaultLanguage(), -1);
    EXPECT_RAISES(dictionary.OpenIn(1), EQoLingo, "Russian is not supported by the code page");
    // This option lets the language pass the code page check, so the refusal now comes from its
    // locale: 25 is LANG_RUSSIAN and 1 the sub-language, together 0x0419.
    dictionary.Languages[1].Options = {qoloPureASCII};
    EXPECT_RAISES(dictionary.Open(), EQoLingo, "The locale (25, 1) is not supported by the current code page");

    // The system check does not ask for the current code page, so Russian opens; German still
    // fails because of the code page it was given.
    dictionary.CheckLevel = qoclSystem;
    dictionary.Open();
    EXPECT_RAISES(dictionary.SetLanguage(2), EQoLingo, "German is not supported by the system");
    // A refused change leaves the dictionary open with the language it had.
    EXPECT_TRUE(dictionary.IsOpen());
    EXPECT_EQ(dictionary.ActiveLanguage(), 1);

    TQoLocale& custom = dictionary.Locales.emplace_back();
    // Primary 0x200 and sub-language 2 make the id 2 * 0x400 + 0x200 = 0x0A00, which the message
    // shows as the parts (512, 2).
    custom.Primary = 0x200;
    custom.Sub = 2;
    custom.CodePage = 4711;
    EXPECT_RAISES(dictionary.SetLocale(0x0A00), EQoLingo, "The locale (512, 2) is not supported by the system");

    dictionary.Close();
    // The check level is still qoclSystem, yet while designing both the language and the locale
    // that were refused above open.
    dictionary.SetDesigning(true);
    dictionary.Binding = qobiNone;
    dictionary.SetLanguage(2);
    dictionary.SetLocale(0x0A00);
    dictionary.Open();
    EXPECT_EQ(InEffect(dictionary), std::tuple(2, 0x0407, 0x0A00));
}

TEST(ActivationAnyCodePage, TheUsersLanguageOpensAndTheCodePageDecidesWhatElseCan) {
    // Expects the user's language to match the ANSI code page: Russian for 1251, Japanese for 932
    // and English for the rest.
    const auto [index, locale] = ::GetACP() == 1251  ? std::pair{1, 0x0419}
                                 : ::GetACP() == 932 ? std::pair{2, 0x0411}
                                                     : std::pair{3, 0x0409};
    MemoryDictionary dictionary({LANG_RUSSIAN, LANG_JAPANESE, LANG_ENGLISH});
    dictionary.Languages[0].CodePage = static_cast<int>(::GetACP());
    dictionary.CheckLevel = qoclCodePage;
    dictionary.Open();
    EXPECT_EQ(InEffect(dictionary), std::tuple(index, locale, locale));
    EXPECT_EQ(dictionary.GetDefaultLanguage(), index);
    EXPECT_EQ(dictionary.NativeLocale(), index == 2 ? LANG_JAPANESE : LANG_ENGLISH);
    EXPECT_EQ(QoIsLocaleSupportedByCodePage(0x0419), index == 1);
    // Indonesian must be supported whatever the code page is, unlike Russian above.
    EXPECT_TRUE(QoIsLocaleSupportedByCodePage(0x0421));
    // Picks a language other than the active one: Japanese where Russian is active, otherwise
    // Russian.
    EXPECT_THROW(dictionary.SetLanguage(index == 1 ? 2 : 1), EQoLingo);
}

TEST(ActivationAnyCodePage, ALocaleThatNobodyKnowsOrAPartOutsideItsBitsIsRefusedAtEveryCheckLevel) {
    for (const TQoCheckLevel level : {qoclNone, qoclSystem, qoclCodePage}) {
        MemoryDictionary dictionary({LANG_ENGLISH});
        TQoLocale& custom = dictionary.Locales.emplace_back();
        custom.Primary = 0x200;
        custom.Sub = 2;
        // With the system's own code page the custom locale passes every check level, so it can be
        // put into effect at the end of each round.
        custom.CodePage = static_cast<int>(::GetACP());
        dictionary.CheckLevel = level;
        dictionary.Binding = qobiNone;
        dictionary.OpenIn(1);
        std::string events;
        dictionary.OnLanguageChange = [&](TComponent&) { events += "language "; };
        dictionary.OnLocaleChange = [&](TComponent&) { events += "locale "; };
        // Copies the request, the active locale and the global settings derived from it, so a
        // refusal that has already changed any of them shows up.
        const auto state = [&] {
            return std::tuple(dictionary.Locale(), dictionary.ActiveLocale(), dictionary.ActiveLocaleData()->Primary,
                              ::GetThreadLocale(), FormatSettings().DecimalSeparator, FormatSettings().ShortDateFormat);
        };
        const auto before = state();

        // The ids fail for different reasons: 0x12345 needs more than 16 bits, -1 is shown as its
        // unsigned bits, and 0x0A01 is well formed but one off the custom 0x0A00. A sub-language
        // has six bits, so 63 is the largest, and a primary language ten, so 1023 is.
        const struct {
            std::function<void()> change;
            std::string message;
        } refusals[] = {
            {[&] { dictionary.SetLocale(0x12345); },
             "The locale 74565 (0x12345) is known neither to the dictionary nor to the system"},
            {[&] { dictionary.SetLocale(-1); },
             "The locale -1 (0xFFFFFFFF) is known neither to the dictionary nor to the system"},
            {[&] { dictionary.SetLocale(0x0A01); },
             "The locale 2561 (0x0A01) is known neither to the dictionary nor to the system"},
            {[&] { dictionary.SetSubLanguage(64); }, "Sub-language 64 is out of range"},
            {[&] { dictionary.SetSubLanguage(-1); }, "Sub-language -1 is out of range"},
            {[&] { dictionary.SetPrimaryLanguage(1024); }, "Primary language 1024 is out of range"},
            {[&] { dictionary.SetPrimaryLanguage(-9); }, "Primary language -9 is out of range"},
        };
        for (const auto& [change, message] : refusals) {
            EXPECT_THAT(change, testing::ThrowsMessage<Exception>(message)) << level;
            EXPECT_EQ(state(), before) << message << " at " << level;
            EXPECT_EQ(events, "") << message << " at " << level;

            // A closed dictionary stores what it is given, and refuses it when it opens.
            dictionary.Close();
            // A whole id can be stored while closed and is judged at Open. A part outside its bits
            // cannot be combined into an id, so it is refused at once, even when closed.
            if (message.starts_with("The locale")) {
                change();
                EXPECT_RAISES(dictionary.Open(), EQoLingo, message);
                // The refused id is still stored and would make the next Open fail too, so the
                // default request that before was taken with is put back.
                dictionary.SetLocale(LOCALE_USER_DEFAULT);
            } else {
                EXPECT_RAISES(change(), ERangeError, message);
            }
            dictionary.Open();
            EXPECT_EQ(state(), before) << message << " at " << level << ", closed";
            // Opening again may announce events, which must not count against the next refusal.
            events.clear();
        }

        dictionary.SetLocale(0x0A00);
        EXPECT_EQ(dictionary.ActiveLocale(), 0x0A00) << "a custom locale is known";
        EXPECT_EQ(events, "locale ");
    }
}

/// The locales being listed: the system's enumeration carries no argument of the caller's to its callback.
std::vector<int> s_listed;

BOOL CALLBACK ListLocale(char* text) {
    // The system passes the id as hexadecimal digits without a prefix, such as 00000409, hence
    // base 16.
    s_listed.push_back(static_cast<int>(std::strtoul(text, nullptr, 16)));
    // FALSE would end the enumeration after this locale.
    return TRUE;
}

/// The system's locales, each with the ANSI code page that the system gives it, as the system itself answers.
std::vector<std::pair<int, int>> SystemLocalesAndCodePages() {
    // The list outlives the call, so without this a second call would repeat the locales of the
    // first.
    s_listed.clear();
    ::EnumSystemLocalesA(&ListLocale, LCID_SUPPORTED);
    std::vector<std::pair<int, int>> locales;
    for (const int id : s_listed) {
        // Starts as an empty string, so a query that fails gives 0 and the locale counts as having
        // no ANSI code page.
        char codePage[8] = {};
        ::GetLocaleInfoA(static_cast<LCID>(id), LOCALE_IDEFAULTANSICODEPAGE, codePage, sizeof(codePage));
        locales.emplace_back(id, std::atoi(codePage));
    }
    return locales;
}

TEST(ActivationAnyCodePage, ALocaleWithoutAnAnsiCodePageIsRefusedHoweverItIsAskedFor) {
    constexpr int kHindi = 0x0439;
    std::vector<int> unicodeOnly;
    std::vector<int> others;
    for (const auto& [id, codePage] : SystemLocalesAndCodePages()) {
        (codePage == 0 ? unicodeOnly : others).push_back(id);
    }
    // Makes sure that the loops below have something to refuse: Hindi, Georgian and Armenian have
    // no ANSI code page.
    EXPECT_THAT(unicodeOnly, testing::IsSupersetOf({kHindi, 0x0437, 0x042B}));
    ASSERT_THAT(others, testing::Contains(0x0409));

    for (const TQoCheckLevel level : {qoclNone, qoclSystem, qoclCodePage}) {
        // A Hindi language passes every check by itself, and so leaves its locale to be refused.
        MemoryDictionary dictionary({LANG_ENGLISH, LANG_HINDI});
        dictionary.Languages[2].Options = {qoloPureASCII};
        dictionary.CheckLevel = level;
        dictionary.Binding = qobiNone;
        dictionary.OpenIn(1);
        std::string events;
        dictionary.OnLanguageChange = [&](TComponent&) { events += "language "; };
        dictionary.OnLocaleChange = [&](TComponent&) { events += "locale "; };
        // Compares the locale's record by address, so replacing it with an equal one during a
        // refused change would show.
        const auto state = [&] {
            return std::tuple(dictionary.Language(), dictionary.Locale(), dictionary.ActiveLanguage(),
                              dictionary.ActiveLocale(), dictionary.ActiveLocaleData().get(), ::GetThreadLocale(),
                              FormatSettings().DecimalSeparator, FormatSettings().ShortDateFormat);
        };
        // Runs one change and expects both the exact message and an unchanged state. Hindi,
        // 0x0439, gives "The locale 1081 (0x0439) has no ANSI code page".
        const auto refused = [&](const std::function<void()>& change, int id) {
            const std::string message = "The locale " + std::to_string(id) + " (0x" +
                                        ZeroPadded(static_cast<unsigned>(id), 4, 16) + ") has no ANSI code page";
            const auto before = state();
            EXPECT_RAISES(change(), EQoLingo, message) << level;
            EXPECT_EQ(state(), before) << message << " at " << level;
        };
        for (const int id : unicodeOnly) {
            refused([&] { dictionary.SetLocale(id); }, id);
        }
        refused([&] { dictionary.SetPrimaryLanguage(LANG_HINDI); }, kHindi);

        // The locale of a language, whichever way it comes.
        dictionary.Binding = qobiLocaleToLanguage;
        // Here the locale would follow the language, so the refusal of the locale must undo the
        // language too: state() still has to show language 1.
        refused([&] { dictionary.SetLanguage(2); }, kHindi);
        dictionary.Binding = qobiNone;
        // Without a binding the language alone can become Hindi; its locale is refused only when
        // SynchronizeLocale asks for it.
        dictionary.SetLanguage(2);
        refused([&] { dictionary.SynchronizeLocale(); }, kHindi);
        // Returns to English and drops the events of the permitted changes, so the check at the
        // end of the round sees only what the failed opening announces.
        dictionary.SetLanguage(1);
        events.clear();

        dictionary.Close();
        // Stored without a check because the dictionary is closed; Open has to refuse it and leave
        // the dictionary closed.
        dictionary.SetLocale(kHindi);
        refused([&] { dictionary.Open(); }, kHindi);
        EXPECT_FALSE(dictionary.IsOpen());
        EXPECT_EQ(events, "") << level;
    }

    // Every other locale of the system is taken, and gives the settings what the system writes.
    MemoryDictionary dictionary({LANG_ENGLISH});
    dictionary.Binding = qobiNone;
    dictionary.OpenIn(1);
    for (const int id : others) {
        dictionary.SetLocale(id);
        char decimal[8] = {};
        ::GetLocaleInfoA(static_cast<LCID>(id), LOCALE_SDECIMAL, decimal, sizeof(decimal));
        // The setting is a single character, so only the first one of the system's text is
        // compared.
        EXPECT_EQ(std::tuple(dictionary.ActiveLocale(), FormatSettings().DecimalSeparator), std::tuple(id, decimal[0]))
            << std::hex << id;
    }
}

TEST(Activation, TheSettingsAreStoredWithTheComponent) {
    MemoryDictionary saved;
    saved.DictionaryName = "Main";
    // Neither dictionary is opened in this test, so these are plain requests that are not resolved
    // or checked against the system.
    saved.SetLocale(0x0C07);
    saved.SetLanguage(kSystemDefaultLanguage);
    saved.SetEuro(qoeBusiness);
    saved.Binding = qobiNone;
    saved.Options = {qodoYear2000};
    saved.MissingTranslation = qomtTagNative;
    saved.CheckLevel = qoclSystem;
    TWriter writer;
    writer.WriteComponent(saved);

    MemoryDictionary loaded;
    TReader(writer.Bytes()).ReadComponent(loaded);
    // Reads the requests and not what is active, so the default language must come back as its
    // constant and not as an index.
    const auto settings = [](const TQoDictionary& each) {
        return std::tuple(each.DictionaryName, each.Locale(), each.Language(), each.Euro(), each.Binding,
                          each.Options.Bits(), each.MissingTranslation, each.CheckLevel);
    };
    EXPECT_EQ(settings(loaded), settings(saved));
}

}  // namespace
}  // namespace lingotrove::test
