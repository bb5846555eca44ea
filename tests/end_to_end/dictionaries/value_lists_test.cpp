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
using testing::StartsWith;

/// A dictionary control on a form in design mode, as a property browser sees it.
class ValueLists : public testing::Test {
protected:
    const ActiveXControl& Place(const std::string& kind) {
        m_form.SetDesigning(true);
        m_control = &m_form.Embed("Qo" + kind + "Dictionary.Ctrl", kind);
        return *m_control;
    }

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

    Value Chosen(DISPID id, DWORD line) const {
        Value value;
        Check(Browsing()->GetPredefinedValue(id, line, value.Receive()));
        return value;
    }

    /// Types a login into the next window and presses one of its buttons.
    static OnNextWindow LogIn(const char* userName, const char* password, const char* button = "OK") {
        return OnNextWindow([=](HWND window) {
            ::SetWindowTextA(FindChildOfClass(window, "Edit", 0), userName);
            ::SetWindowTextA(FindChildOfClass(window, "Edit", 1), password);
            PressButton(window, button);
        });
    }

private:
    ComPtr<IPerPropertyBrowsing> Browsing() const {
        return Require<IPerPropertyBrowsing>(m_control->Control().Dispatch());
    }

    Form m_form{"frmShop"};
    const ActiveXControl* m_control = nullptr;
};

constexpr DISPID kLanguage = 25;
constexpr DISPID kPrimaryLanguage = 32;
constexpr DISPID kSubLanguage = 33;
constexpr DISPID kDatasource = 55;
constexpr DISPID kTableName = 105;
constexpr DISPID kLanguageTableName = 106;
constexpr DISPID kLocaleTableName = 107;
constexpr DISPID kRemoteDictionaryName = 181;

TEST_F(ValueLists, OfferTheLanguagesOfADictionaryAndLeaveItClosed) {
    const TemporaryFolder folder;
    const ActiveXControl& dictionary = Place("Binary");
    dictionary.Put("FileName", WriteSampleLxd(folder));
    dictionary.Put("Language", 2);

    EXPECT_THAT(Offered(kLanguage), ElementsAre("-2 - System default", "-1 - User default", "0 - Native", "Finnish - 1",
                                                "German - 2", "Swiss - 3"));
    EXPECT_THAT(Offered(kPrimaryLanguage), ElementsAre("0 - Default", "Finnish - 11", "German - 7"));
    EXPECT_THAT(Offered(kSubLanguage), ElementsAre("0 - Neutral", "Germany - 1", "Austria - 3"));
    EXPECT_EQ(Chosen(kLanguage, 0), -2);
    EXPECT_EQ(Chosen(kPrimaryLanguage, 1), 11);
    EXPECT_EQ(Chosen(kSubLanguage, 2), 3);
    EXPECT_EQ(dictionary.Call("IsOpen"), false);

    dictionary.Put("Language", 0);
    EXPECT_THAT(Offered(kSubLanguage), ElementsAre("0 - Neutral", "1 - User default", "2 - System default"));

    EXPECT_EQ(FailureOf([&] { Offered(kDatasource); }).Result, E_NOTIMPL);
    dictionary.Put("FileName", folder.Write("damaged.lxd", "LXD"));
    EXPECT_EQ(FailureOf([&] { Offered(kLanguage); }).Result, E_POINTER);
    EXPECT_EQ(dictionary.Call("IsOpen"), false);
}

TEST_F(ValueLists, OfferTheDictionariesOfAServerAfterALoginThatIsNotKept) {
    LxtpServer server;
    server.Answer("GET DICTIONARIES", "0 Shop|a|b|Office|c|d");
    server.Answer("LOGIN 10|eve|", "1");
    const ActiveXControl& dictionary = Place("Server");
    dictionary.Put("Port", server.Port());
    dictionary.Put("UserName", "ann");
    dictionary.Put("Password", "stored");
    {
        const OnNextWindow user = LogIn("bob", "typed");
        EXPECT_THAT(Offered(kRemoteDictionaryName), ElementsAre("Shop", "Office"));
        EXPECT_THAT(server.TakeRequests(),
                    ElementsAre(StartsWith("LOGIN 10|bob|typed|"), "GET DICTIONARIES", "LOGOUT"));
    }
    {
        const OnNextWindow user = LogIn("bob", "typed", "Cancel");
        EXPECT_THAT(Offered(kRemoteDictionaryName), IsEmpty());
        EXPECT_THAT(server.TakeRequests(), IsEmpty());
    }
    {
        const OnNextWindow user = LogIn("eve", "guessed");
        const OnNextWindow reader([](HWND box) { EXPECT_EQ(TextOf(box), "Error"); });
        EXPECT_THAT(Offered(kRemoteDictionaryName), IsEmpty());
        EXPECT_THAT(server.TakeRequests(), ElementsAre(StartsWith("LOGIN 10|eve|"), "LOGOUT"));
    }
    dictionary.Call("Login");
    EXPECT_THAT(server.TakeRequests(), ElementsAre(StartsWith("LOGIN 10|ann|stored|")));
}

TEST_F(ValueLists, OfferDataSourcesAndTheirTablesAndKeepALoginThatWorks) {
    const SqliteSource source;
    source.AddLanguages();
    source.Execute({R"(CREATE TABLE "Old Texts" (Native TEXT, Finnish TEXT, German TEXT))",
                    R"(INSERT INTO "Old Texts" VALUES ('Open', 'Avaa', 'Auf'))",
                    R"(CREATE TABLE "order" (Native TEXT, Finnish TEXT, German TEXT))",
                    R"(INSERT INTO "order" VALUES ('Open', 'Tilaa', 'Bestellen'))",
                    "CREATE VIEW Seen AS SELECT * FROM Languages"});
    const ActiveXControl& dictionary = Place("ODBC");
    EXPECT_THAT(Offered(kDatasource), ElementsAre(source.Name()));
    dictionary.Put("Datasource", Chosen(kDatasource, 0));
    {
        const OnNextWindow user = LogIn("bob", "typed", "Cancel");
        EXPECT_THAT(Offered(kTableName), IsEmpty());
    }
    {
        const OnNextWindow user = LogIn("bob", "typed");
        EXPECT_THAT(Offered(kTableName), ElementsAre(R"("Languages")", R"("Old Texts")", R"("order")"));
    }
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
    EXPECT_EQ(dictionary.Get("UserName"), "");
}

}  // namespace
}  // namespace lingotrove::test
