/*
 * Tests the lists of values that a property browser shows for dictionary controls in design mode.
 * Place embeds a control and makes it the current one, Offered reads the lines for a property, and
 * Chosen turns a line into its value. The lists may need a closed dictionary's data, a server or a
 * database, so the tests also compare state, events and requests before and after to show what a
 * list leaves untouched. Where a login window appears, LogIn answers it.
 */
#include <span>

#include <gmock/gmock.h>

#include "end_to_end/dictionaries/fixtures.h"
#include "support/gui.h"
#include "support/lxtp_server.h"
#include "support/sqlite_source.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A dictionary control on a form in design mode, as a property browser sees it.
class ValueLists : public testing::Test {
protected:
    ActiveXControl& Place(const std::string& kind) {
        m_form.SetDesigning(true);
        ActiveXControl& control = m_form.Embed("Qo" + kind + "Dictionary.Ctrl", kind);
        // Offered and Chosen ask the control placed last, so a test has to place one before it
        // calls them.
        m_control = &control;
        return control;
    }

    /// A binary dictionary of the sample languages, asked for one of them.
    ActiveXControl& PlaceSample(int language) {
        ActiveXControl& dictionary = Place("Binary");
        dictionary.Put("FileName", WriteSampleLxd(folder));
        dictionary.Put("Language", language);
        return dictionary;
    }

    /// Binds a translator in run mode, and goes back to design mode.
    void BindTranslator() {
        m_form.SetDesigning(false);
        m_form.Embed("QoTranslator.Ctrl", "Translator").Call("Translate");
        m_form.SetDesigning(true);
    }

    // The control allocates the strings and both arrays, and the caller has to free them: first
    // each text, then the arrays. A failing call throws before there is anything to free.
    std::vector<std::string> Offered(DISPID id) const {
        CALPOLESTR strings{};
        CADWORD cookies{};
        Check(Browsing()->GetPredefinedStrings(id, &strings, &cookies));
        std::vector<std::string> texts;
        for (const LPOLESTR text : std::span(strings.pElems, strings.cElems)) {
            texts.push_back(Narrow(text));
            ::CoTaskMemFree(text);
        }
        ::CoTaskMemFree(strings.pElems);
        ::CoTaskMemFree(cookies.pElems);
        return texts;
    }

    // Passes the line number as the cookie, counting from 0, so these tests depend on cookies that
    // equal the position in the list.
    Value Chosen(DISPID id, DWORD line) const {
        Value value;
        Check(Browsing()->GetPredefinedValue(id, line, value.Receive()));
        return value;
    }

    /// Types a login into the next window and presses one of its buttons.
    static OnNextWindow LogIn(const char* userName, const char* password, const char* button = "OK") {
        // The lambda copies the pointers and not the texts, which is enough for the literals
        // passed here. Callers hold the result in a block around the call that opens the window.
        return OnNextWindow([=](HWND window) {
            ::SetWindowTextA(FindChildOfClass(window, "Edit", 0), userName);
            ::SetWindowTextA(FindChildOfClass(window, "Edit", 1), password);
            PressButton(window, button);
        });
    }

    // Declared before the form and so destroyed after it, which keeps the files in place as long
    // as the controls exist.
    const TemporaryFolder folder;

private:
    ComPtr<IPerPropertyBrowsing> Browsing() const {
        return Require<IPerPropertyBrowsing>(m_control->Control().Dispatch());
    }

    Form m_form{"frmShop"};
    const ActiveXControl* m_control = nullptr;
};

// The browsing interface names properties by number, so these must equal the numbers in the
// controls.
constexpr DISPID kLanguage = 25;
constexpr DISPID kPrimaryLanguage = 32;
constexpr DISPID kSubLanguage = 33;
constexpr DISPID kDatasource = 55;
constexpr DISPID kTableName = 105;
constexpr DISPID kLanguageTableName = 106;
constexpr DISPID kLocaleTableName = 107;
constexpr DISPID kRemoteDictionaryName = 181;

TEST_F(ValueLists, OfferTheLanguagesOfADictionaryAndLeaveItClosed) {
    const ActiveXControl& dictionary = PlaceSample(2);

    EXPECT_THAT(Offered(kLanguage), ElementsAre("-2 - System default", "-1 - User default", "0 - Native", "Finnish - 1",
                                                "German - 2", "Swiss - 3"));
    // German and Swiss share the primary language 7, which is listed once.
    EXPECT_THAT(Offered(kPrimaryLanguage), ElementsAre("0 - Default", "Finnish - 11", "German - 7"));
    // These come from the list "1,3" of the German entry, with the neutral one in front.
    EXPECT_THAT(Offered(kSubLanguage), ElementsAre("0 - Neutral", "Germany - 1", "Austria - 3"));
    EXPECT_EQ(Chosen(kLanguage, 0), -2);
    EXPECT_EQ(Chosen(kPrimaryLanguage, 1), 11);
    EXPECT_EQ(Chosen(kSubLanguage, 2), 3);
    EXPECT_EQ(dictionary.Call("IsOpen"), false);

    // The native language names no primary language, so the general choices take the place of
    // countries.
    dictionary.Put("Language", 0);
    EXPECT_THAT(Offered(kSubLanguage), ElementsAre("0 - Neutral", "1 - User default", "2 - System default"));

    // A binary dictionary has no data source, and a property without a list answers differently
    // from a list that cannot be read.
    EXPECT_EQ(FailureOf([&] { Offered(kDatasource); }).Result, E_NOTIMPL);
    // Too short to be a dictionary. The list fails, and the control must not be left half open.
    dictionary.Put("FileName", folder.Write("damaged.lxd", "LXD"));
    EXPECT_EQ(FailureOf([&] { Offered(kLanguage); }).Result, E_POINTER);
    EXPECT_EQ(dictionary.Call("IsOpen"), false);
}

TEST_F(ValueLists, LeaveAClosedDictionaryAndAllThatItsOpeningWouldChangeAsTheyWere) {
    // Opening in Finnish, closing and then asking for German leaves Language at 2 and the active
    // language at 1. A list that opened the dictionary for good would show in that difference.
    ActiveXControl& dictionary = PlaceSample(1);
    dictionary.Call("Open");
    dictionary.Call("Close");
    dictionary.Put("Language", 2);
    const Value format = dictionary.Call("QoFormat");
    // Opening overwrites the format, so these odd settings reveal whether it happened.
    format.Put("DecimalSeparator", "#");
    format.Put("ShortDateFormat", "yyyy#MM#dd");
    std::string events;
    dictionary.On("OnLanguageChange", [&] { events += "language "; }).On("OnLocaleChange", [&] {
        events += "locale ";
    });
    // Gathers all that an opening would change: the languages, the locale, the shared format with
    // a number written in it, and the locale of the thread.
    const auto state = [&] {
        return std::tuple(dictionary.Call("IsOpen").Bool(), dictionary.Get("Language").Int(),
                          dictionary.Call("ActiveLanguage").Int(), dictionary.Call("LocaleData").Get("locale").Int(),
                          format.Get("DecimalSeparator").Text(), format.Get("ShortDateFormat").Text(),
                          format.Call("FormatFloat", "0.00", 1.5).Text(), ::GetThreadLocale());
    };
    const auto before = state();
    // Makes sure of the starting point, as an unchanged state would prove nothing if the format or
    // the locale had been German already.
    ASSERT_EQ(before, std::tuple(false, 2, 1, kFinnish, "#", "yyyy#MM#dd", "1#50", kFinnish));

    // The sub-languages are those of the German that the dictionary would open in.
    EXPECT_THAT(Offered(kLanguage), ElementsAre("-2 - System default", "-1 - User default", "0 - Native", "Finnish - 1",
                                                "German - 2", "Swiss - 3"));
    EXPECT_THAT(Offered(kPrimaryLanguage), ElementsAre("0 - Default", "Finnish - 11", "German - 7"));
    EXPECT_THAT(Offered(kSubLanguage), ElementsAre("0 - Neutral", "Germany - 1", "Austria - 3"));
    EXPECT_EQ(Chosen(kSubLanguage, 2), 3);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(events, "");

    // What the lists left out, opening does, and tells.
    dictionary.Call("Open");
    // The counterpart of the comparison above: a real opening replaces "#" with the German comma
    // and switches the thread to the German locale.
    EXPECT_EQ(
        std::tuple(dictionary.Call("ActiveLanguage").Int(), format.Get("DecimalSeparator").Text(), ::GetThreadLocale()),
        std::tuple(2, ",", static_cast<LCID>(kGerman)));
    // The event for the language comes before the one for the locale.
    EXPECT_EQ(events, "language locale ");
}

TEST_F(ValueLists, ReadAClosedServerDictionaryInASessionThatNamesNoLanguage) {
    LxtpServer server;
    const ActiveXControl& dictionary = Place("Server");
    dictionary.Put("Port", server.Port());
    dictionary.Put("Language", 2);

    EXPECT_THAT(Offered(kSubLanguage), testing::Contains("Austria - 3"));
    const std::vector<std::string> requests = server.TakeRequests();
    EXPECT_THAT(requests, testing::Contains(StartsWith("OPEN ")));
    // Reading the list must not choose a language on the server, although Language is 2.
    EXPECT_THAT(requests, testing::Each(Not(StartsWith("SET LANGUAGE"))));
    // Guards the next line, which would step back past the beginning of a shorter list.
    ASSERT_GE(requests.size(), 2U);
    // The session made for the list is closed and logged out again.
    EXPECT_THAT(std::vector(requests.end() - 2, requests.end()), ElementsAre("CLOSE", "LOGOUT"));
    EXPECT_EQ(std::tuple(dictionary.Call("IsOpen").Bool(), dictionary.Call("ActiveLanguage").Int()),
              std::tuple(false, 0));
}

TEST_F(ValueLists, LeaveAnOpenDictionaryOpenInItsLanguageWithItsTranslators) {
    ActiveXControl& dictionary = PlaceSample(1);
    dictionary.Call("Open");
    BindTranslator();
    // Without a bound translator, the later check that it is still bound would be empty.
    ASSERT_EQ(dictionary.Call("TranslatorCount"), 1);
    int changes = 0;
    dictionary.On("OnLanguageChange", [&] { ++changes; }).On("OnLocaleChange", [&] { ++changes; });

    // Reads a list and picks from it for each property, and after each one the dictionary must
    // still be open.
    for (const DISPID id : {kLanguage, kPrimaryLanguage, kSubLanguage}) {
        EXPECT_THAT(Offered(id), Not(IsEmpty()));
        Chosen(id, 1);
        EXPECT_EQ(dictionary.Call("IsOpen"), true) << id;
    }
    // The Finnish entry has no list of sub-languages, so its default, 1, is offered alone beside
    // the neutral one.
    EXPECT_THAT(Offered(kSubLanguage), ElementsAre("0 - Neutral", "Finland - 1"));
    EXPECT_EQ(std::tuple(dictionary.Get("Language"), dictionary.Call("ActiveLanguage")), std::tuple(1, 1));
    EXPECT_EQ(dictionary.Call("TranslatorCount"), 1);
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Avaa");
    EXPECT_EQ(changes, 0);

    dictionary.Call("Close");
    // The list can be read after closing too, and it does not open the dictionary again.
    EXPECT_THAT(Offered(kLanguage), Not(IsEmpty()));
    EXPECT_EQ(dictionary.Call("IsOpen"), false);
}

TEST_F(ValueLists, OfferTheDictionariesOfAServerAfterALoginThatIsNotKept) {
    LxtpServer server;
    // After the 0 for success come three fields for each dictionary, the first being its name, so
    // the list is "Shop" and "Office".
    server.Answer("GET DICTIONARIES", "0 Shop|a|b|Office|c|d");
    // The server refuses this one user, while others may log in.
    server.Answer("LOGIN 10|eve|", "1");
    const ActiveXControl& dictionary = Place("Server");
    dictionary.Put("Port", server.Port());
    dictionary.Put("UserName", "ann");
    dictionary.Put("Password", "stored");
    {
        // The typed name and password are used, not the stored ones, as the request below shows.
        const OnNextWindow user = LogIn("bob", "typed");
        EXPECT_THAT(Offered(kRemoteDictionaryName), ElementsAre("Shop", "Office"));
        EXPECT_THAT(server.TakeRequests(),
                    ElementsAre(StartsWith("LOGIN 10|bob|typed|"), "GET DICTIONARIES", "LOGOUT"));
    }
    {
        // Cancelling gives an empty list without an error, and the server is never contacted.
        const OnNextWindow user = LogIn("bob", "typed", "Cancel");
        EXPECT_THAT(Offered(kRemoteDictionaryName), IsEmpty());
        EXPECT_THAT(server.TakeRequests(), IsEmpty());
    }
    {
        // Two windows come in turn, the login and then a box with the title "Error", and each has
        // its own handler. The refused session is still logged out.
        const OnNextWindow user = LogIn("eve", "guessed");
        const OnNextWindow reader([](HWND box) { EXPECT_EQ(TextOf(box), "Error"); });
        EXPECT_THAT(Offered(kRemoteDictionaryName), IsEmpty());
        EXPECT_THAT(server.TakeRequests(), ElementsAre(StartsWith("LOGIN 10|eve|"), "LOGOUT"));
    }
    // The stored login is sent, so nothing that was typed for the list has replaced it.
    dictionary.Call("Login");
    EXPECT_THAT(server.TakeRequests(), ElementsAre(StartsWith("LOGIN 10|ann|stored|")));

    // The list has a session of its own, and the dictionary's goes on.
    dictionary.Call("Logout");
    server.AddTranslation(1, "Open", "Avaa");
    dictionary.Put("Language", 1);
    dictionary.Call("Open");
    {
        const OnNextWindow user = LogIn("bob", "typed");
        EXPECT_THAT(Offered(kRemoteDictionaryName), ElementsAre("Shop", "Office"));
    }
    EXPECT_EQ(dictionary.Call("IsOpen"), true);
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Avaa");
}

TEST_F(ValueLists, OfferDataSourcesAndTheirTablesAndKeepALoginThatWorks) {
    const SqliteSource source;
    source.AddLanguages();
    // A name with a space and a reserved word both need quotes in a query. The view is there to be
    // left out of the lists.
    source.Execute({R"(CREATE TABLE "Old Texts" (Native TEXT, Finnish TEXT, German TEXT))",
                    R"(INSERT INTO "Old Texts" VALUES ('Open', 'Avaa', 'Auf'))",
                    R"(CREATE TABLE "order" (Native TEXT, Finnish TEXT, German TEXT))",
                    R"(INSERT INTO "order" VALUES ('Open', 'Tilaa', 'Bestellen'))",
                    "CREATE VIEW Seen AS SELECT * FROM Languages"});
    const ActiveXControl& dictionary = Place("ODBC");
    EXPECT_THAT(Offered(kDatasource), ElementsAre(source.Name()));
    dictionary.Put("Datasource", Chosen(kDatasource, 0));
    {
        // Cancelling yields no tables and keeps no login, so the window appears again for the next
        // list.
        const OnNextWindow user = LogIn("bob", "typed", "Cancel");
        EXPECT_THAT(Offered(kTableName), IsEmpty());
    }
    {
        const OnNextWindow user = LogIn("bob", "typed");
        EXPECT_THAT(Offered(kTableName), ElementsAre(R"("Languages")", R"("Old Texts")", R"("order")"));
    }
    // Unlike the server's list, this one keeps a login that worked. The next list therefore needs
    // no window, and none is prepared for it.
    EXPECT_EQ(dictionary.Get("UserName"), "bob");
    EXPECT_THAT(Offered(kLanguageTableName), ElementsAre(R"("Languages")", R"("Old Texts")", R"("order")"));

    // What is picked opens the table that it stands for, a reserved word too.
    dictionary.Put("LanguageTableName", Chosen(kLanguageTableName, 0));
    dictionary.Put("Language", 1);
    for (const auto& [line, translation] : {std::pair{1, "Avaa"}, {2, "Tilaa"}}) {
        dictionary.Put("TableName", Chosen(kTableName, line));
        dictionary.Call("Open");
        EXPECT_EQ(dictionary.Call("Translate", "Open"), translation);
        dictionary.Call("Close");
    }

    dictionary.Put("Datasource", "Unknown");
    EXPECT_EQ(FailureOf([&] { Offered(kLocaleTableName); }).Result, E_POINTER);
    // The login that worked for the earlier source is not carried over to the new one.
    EXPECT_EQ(dictionary.Get("UserName"), "");
}

TEST_F(ValueLists, OfferTheTablesOfTheSourceNamedNowAndLeaveAnOpenDictionarysConnection) {
    const SqliteSource open;
    const SqliteSource other;
    open.AddLanguages();
    open.Execute({"CREATE TABLE words (Native, Finnish, German)", "INSERT INTO words VALUES ('Open', 'Avaa', 'Auf')"});
    // Names that the first source lacks, so the list shows which of the two was read.
    other.Execute({"CREATE TABLE first_only (a)", "CREATE TABLE second_only (a)", "CREATE TABLE third_only (a)"});
    const ActiveXControl& dictionary = Place("ODBC");
    dictionary.Put("Datasource", open.Name());
    dictionary.Put("UserName", "ann");
    dictionary.Put("Password", "stored");
    dictionary.Put("TableName", "words");
    dictionary.Put("LanguageTableName", "Languages");
    dictionary.Put("Language", 1);
    dictionary.Call("Open");

    // Changed while open: the list follows the new name, and the dictionary keeps translating from
    // the old connection.
    dictionary.Put("Datasource", other.Name());
    EXPECT_THAT(Offered(kTableName), ElementsAre(R"("first_only")", R"("second_only")", R"("third_only")"));
    EXPECT_EQ(dictionary.Call("IsOpen"), true);
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Avaa");

    // A line stands for what it showed, whatever the catalogue holds by the time it is picked.
    other.Execute({"DROP TABLE first_only", "CREATE TABLE zz_new (a)"});
    EXPECT_EQ(Chosen(kTableName, 1), R"("second_only")");
    EXPECT_EQ(Chosen(kTableName, 0), R"("first_only")");
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Avaa");
}

}  // namespace
}  // namespace lingotrove::test
