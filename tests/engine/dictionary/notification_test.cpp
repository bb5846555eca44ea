/*
 * Checks who is told when a dictionary opens, closes or changes its language or locale, and in
 * which order. Listeners and handlers write single characters to a shared log, so one string shows
 * the whole sequence: letters for translators, a minus before a letter for unbinding, and 1 and 2
 * for the language and locale handlers. Some callbacks close or destroy the dictionary while it is
 * still notifying. The last two tests refuse a change and compare the state before and after it.
 */
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "platform/base/event.h"
#include "platform/base/format_settings.h"
#include "support/engine/memory_dictionary.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

/// Writes its letter to a log when it hears of a change, and a minus and its letter when it is unbound.
class Listener final : public TQoDictionaryListener {
public:
    Listener(TQoDictionary& dictionary, char letter, std::string& log) : m_letter(letter), m_log(log) {
        dictionary.AddTranslator(*this);
    }

    void DictionaryChanged(bool /*languageChanged*/, bool /*localeChanged*/) override {
        // The letter is written before the callback runs, so whatever the callback causes stands
        // after it in the log.
        m_log += m_letter;
        Fire(OnChange);
    }
    void UnBind() override { m_log += {'-', m_letter}; }

    std::function<void()> OnChange;

private:
    char m_letter;
    std::string& m_log;
};

class Notification : public testing::Test {
protected:
    Notification() {
        dictionary->OnLanguageChange = [this](TComponent&) { log += '1'; };
        dictionary->OnLocaleChange = [this](TComponent&) { log += '2'; };
    }

    // Empties the log as well, so each check sees only what happened since the one before.
    std::string Heard() { return std::exchange(log, {}); }

    // Declared first and so destroyed last: the listeners hold a reference to it, and unbinding
    // them still writes to it. The dictionary in turn has to exist before the listeners, which
    // bind themselves to it when they are constructed.
    std::string log;
    std::unique_ptr<MemoryDictionary> dictionary = std::make_unique<MemoryDictionary>();
    Listener a{*dictionary, 'a', log};
    std::unique_ptr<Listener> b = std::make_unique<Listener>(*dictionary, 'b', log);
    Listener c{*dictionary, 'c', log};
};

TEST_F(Notification, TranslatorsHearBeforeTheHandlersUntilCloseUnbindsThem) {
    // The listener is already bound, and adding it again must not make it hear twice: the log has
    // a single "a".
    dictionary->AddTranslator(a);
    dictionary->OpenIn(1);
    EXPECT_EQ(Heard(), "abc12");
    EXPECT_EQ(&dictionary->GetTranslator(2), &c);
    EXPECT_THROW(dictionary->GetTranslator(3), EListError);

    // Without this option the translators stay bound but are not told, while the two handlers
    // still are.
    dictionary->Options.Exclude(qodoAutoTranslate);
    dictionary->SetLanguage(2);
    EXPECT_EQ(Heard(), "12");

    dictionary->Close();
    EXPECT_EQ(Heard(), "-a-b-c");
    EXPECT_EQ(dictionary->GetTranslatorCount(), 0);
}

TEST_F(Notification, ATranslatorThatIsDestroyedOrUnboundMeanwhileIsLeftOut) {
    // Changes the list while the dictionary is walking through it. Neither b nor c may be called
    // afterwards, and the log has no minus for them because neither way of leaving calls UnBind.
    a.OnChange = [&] {
        b.reset();
        dictionary->RemoveTranslator(c);
    };
    dictionary->Open();
    EXPECT_EQ(Heard(), "a12");
    EXPECT_EQ(dictionary->GetTranslatorCount(), 1);
}

TEST_F(Notification, ATranslatorMayCloseOrDestroyTheDictionary) {
    a.OnChange = [&] { dictionary->Close(); };
    dictionary->Open();
    // Closing from within a's callback unbinds all three at once, so b and c are never told of the
    // change. The handlers are still called after that.
    EXPECT_EQ(Heard(), "a-a-b-c12");
    EXPECT_FALSE(dictionary->IsOpen());

    // Close has unbound the listeners, so those needed here are bound again; b is left out.
    dictionary->AddTranslator(a);
    dictionary->AddTranslator(c);
    // Held across the destruction below: the record must stay readable after its dictionary is
    // gone.
    const auto record = dictionary->ActiveLanguageData();
    a.OnChange = [&] { dictionary.reset(); };
    dictionary->Open();
    // Once the dictionary is destroyed, the rest of the notification is dropped: c is only
    // unbound, and no handler runs.
    EXPECT_EQ(Heard(), "a-a-c");
    EXPECT_EQ(record->EnglishName, "English");
}

TEST_F(Notification, AHandlerThatRaisesDuringOpenLeavesTheDictionaryClosed) {
    dictionary->OnLanguageChange = [](TComponent&) { throw Exception("No"); };
    EXPECT_RAISES(dictionary->Open(), Exception, "No");
    // The translators had already heard of the opening when the handler raised, so they are
    // unbound again. The locale handler, which would write a 2, is not reached.
    EXPECT_EQ(Heard(), "abc-a-b-c");
    EXPECT_FALSE(dictionary->IsOpen());
}

TEST(RefusedChange, ChangesNothingAndTellsNobodyAndIsRefusedAgain) {
    // German's code page is not installed, and French comes with a custom locale whose code page is not either.
    MemoryDictionary dictionary({LANG_RUSSIAN, LANG_GERMAN, LANG_FRENCH}, {{"Open", "Otkryt", "Oeffnen", "Ouvrir"}});
    dictionary.Languages[2].CodePage = 4711;
    TQoLocale& french = dictionary.Locales.emplace_back();
    french.Primary = LANG_FRENCH;
    french.Sub = SUBLANG_FRENCH;
    french.CodePage = 4711;
    // The language identifier is built as sub << 10 | primary, here 2 << 10 | 0x200 = 0x0A00,
    // which is what SetLocale is given below. The message shows the same parts in decimal, 512 and
    // 2.
    TQoLocale& custom = dictionary.Locales.emplace_back();
    custom.Primary = 0x200;
    custom.Sub = 2;
    custom.CodePage = 4711;
    dictionary.CheckLevel = qoclSystem;
    dictionary.OpenIn(1);

    std::string log;
    const Listener translator(dictionary, 'a', log);
    dictionary.OnLanguageChange = [&](TComponent&) { log += '1'; };
    dictionary.OnLocaleChange = [&](TComponent&) { log += '2'; };
    // Takes in the thread's locale too, since a refused change must not leave its mark outside the
    // dictionary either.
    const auto state = [&] {
        return std::tuple(dictionary.Language(), dictionary.Locale(), dictionary.ActiveLanguage(),
                          dictionary.ActiveLanguageData()->Primary, dictionary.LanguageLocale(),
                          dictionary.ActiveLocale(), dictionary.ActiveLocaleData()->Primary,
                          dictionary.Translate("Open"), ::GetThreadLocale());
    };
    const auto before = state();
    // Stops the test if the dictionary did not start in Russian, for then an unchanged state would
    // prove nothing.
    ASSERT_EQ(std::get<3>(before), LANG_RUSSIAN);

    for (const auto& [change, message] : std::initializer_list<std::pair<std::function<void()>, std::string>>{
             {[&] { dictionary.SetLanguage(2); }, "German is not supported by the system"},
             {[&] { dictionary.SetLanguage(3); }, "The locale (12, 1) is not supported by the system"},
             {[&] { dictionary.SetLocale(0x0A00); }, "The locale (512, 2) is not supported by the system"},
         }) {
        // The second attempt matters: had the first one stored the refused value, asking for it
        // again would look like no change and pass without an error.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            EXPECT_RAISES(change(), EQoLingo, message);
            EXPECT_EQ(state(), before) << message << ", attempt " << attempt;
        }
    }
    EXPECT_EQ(log, "");
    EXPECT_TRUE(dictionary.IsOpen());

    dictionary.SetLanguage(0);
    EXPECT_EQ(log, "a12") << "a change that is not refused is still told";
}

TEST(RefusedChange, ARefusedOpenLeavesTheRecordsOfTheLastOpen) {
    // German has a locale of its own, whose code page is not installed.
    MemoryDictionary dictionary({LANG_FRENCH, LANG_GERMAN}, {{"Open", "Ouvrir", "Oeffnen"}});
    TQoLocale& german = dictionary.Locales.emplace_back();
    german.Primary = LANG_GERMAN;
    german.Sub = SUBLANG_GERMAN;
    german.CodePage = 4711;
    // Gives the refused locale a currency of its own, so that a leak of its record into the
    // settings would show.
    german.CurrencyString = "DM";
    dictionary.CheckLevel = qoclSystem;
    dictionary.OpenIn(1);
    dictionary.Close();
    const auto records = [&] {
        return std::tuple(dictionary.ActiveLanguage(), dictionary.ActiveLanguageData()->Primary,
                          dictionary.LanguageLocale(), dictionary.ActiveLocale(),
                          dictionary.ActiveLocaleData()->CurrencyString, dictionary.Translate("Open"));
    };
    const auto before = records();
    ASSERT_EQ(std::get<3>(before), 0x040C);

    // On a closed dictionary this only notes the wish. The check, and with it the error, comes in
    // Open.
    dictionary.SetLanguage(2);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_RAISES(dictionary.Open(), EQoLingo, "The locale (7, 1) is not supported by the system");
        EXPECT_FALSE(dictionary.IsOpen());
        EXPECT_EQ(records(), before) << "attempt " << attempt;
    }
    EXPECT_EQ(dictionary.Language(), 2) << "what was asked for is kept, as a closed dictionary keeps it";
    // Changing the euro setting after the refused opening must leave the currency of the last
    // successful one, not "DM".
    dictionary.SetEuro(qoeIgnore);
    EXPECT_EQ(FormatSettings().CurrencyString, std::get<4>(before));

    // Without the record that named the missing code page, German opens with the locale 1 << 10 |
    // 7 = 0x0407.
    dictionary.Locales.clear();
    dictionary.Open();
    EXPECT_EQ(std::tuple(dictionary.ActiveLocale(), dictionary.Translate("Open")), std::tuple(0x0407, "Oeffnen"));
}

}  // namespace
}  // namespace lingotrove::test
