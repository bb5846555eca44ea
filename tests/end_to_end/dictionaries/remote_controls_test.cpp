/*
 * Tests the two controls that fetch their texts from elsewhere. The server control talks to an
 * LxtpServer inside the test, which hands out prepared answers and keeps the requests for
 * comparison. The ODBC control reads tables of an SQLite source. Both must report failures in
 * words and be usable afterwards.
 */
#include <gmock/gmock.h>

#include "end_to_end/dictionaries/fixtures.h"
#include "support/lxtp_server.h"
#include "support/sqlite_source.h"

namespace lingotrove::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class ServerDictionaryControl : public testing::Test {
protected:
    // Stores the login and the language without connecting. The texts exist for languages 1 and 2,
    // so a test can tell by the answer which one is active.
    ServerDictionaryControl() {
        server.AddTranslation(1, "Open", "Avaa");
        server.AddTranslation(2, "Open", "Offen");
        dictionary.Put("Port", server.Port());
        dictionary.Put("UserName", "ann");
        dictionary.Put("Password", "swordfish");
        dictionary.Put("Language", 1);
    }

    LxtpServer server;
    Form form{"frmShop"};
    ActiveXControl& dictionary = form.Embed("QoServerDictionary.Ctrl", "Dictionary");
};

TEST_F(ServerDictionaryControl, LogsInTranslatesAndLeaves) {
    // The first number accepts the login, and the second comes back as the type of the user.
    server.Answer("LOGIN ", "0 3");
    dictionary.Call("Login");
    EXPECT_EQ(dictionary.Call("UserType"), 3);
    dictionary.Call("Logout");
    EXPECT_THAT(server.TakeRequests(), ElementsAre(StartsWith("LOGIN 10|ann|swordfish|"), "LOGOUT"));

    // Must be set before Open, whose request names the dictionary and the language: "Shop|1".
    dictionary.Put("RemoteDictionaryName", "Shop");
    dictionary.Call("Open");
    EXPECT_THAT(server.TakeRequests(), Contains("OPEN Shop|1"));
    EXPECT_EQ(dictionary.Call("GetTranslationMode"), 1);

    int changes = 0;
    dictionary.On("OnLanguageChange", [&] { ++changes; }).On("OnLocaleChange", [&] { ++changes; });
    dictionary.Put("Language", 2);
    // One change of language while open raises both events once, which makes two.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Offen");

    // Throws away the requests so far, so that the next comparison sees just those of the
    // unloading.
    server.TakeRequests();
    form.Unload(dictionary);
    // Unloading closes the dictionary before it ends the session.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("CLOSE", "LOGOUT"));
}

TEST_F(ServerDictionaryControl, ReportsASilentServerAndOpensAgain) {
    dictionary.Call("Open");
    // Kept so that the second opening does not have to finish within the short time set next.
    const Value patient = dictionary.Get("TimeOut");
    dictionary.Put("TimeOut", 100);
    // An empty answer leaves the control waiting until its time is up.
    server.Send("TRANSLATE Shut", "");
    EXPECT_THAT(MessageOf([&] { dictionary.Call("Translate", "Shut"); }), testing::EndsWith(": 50"));

    dictionary.Put("TimeOut", patient);
    // After the timeout the dictionary is closed and opened anew, and it must then translate as
    // before.
    dictionary.Call("Close");
    dictionary.Call("Open");
    EXPECT_EQ(dictionary.Call("Translate", "Open"), "Avaa");
}

TEST_F(ServerDictionaryControl, SaysThatAServerOfAnotherKindIsNotADictionaryServer) {
    // Answers the login as a web server would and hangs up. The control has to recognise the
    // foreign answer and name the address and port it used.
    server.Send("LOGIN", "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n", LxtpServer::Then::HangUp);
    EXPECT_EQ(MessageOf([&] { dictionary.Call("Open"); }), "The server at \"127.0.0.1\", port " +
                                                               std::to_string(server.Port()) +
                                                               ", answers, but it is not a Dictionary Server: 46");
    EXPECT_EQ(dictionary.Call("IsOpen"), false);
}

TEST(ODBCDictionaryControl, TranslatesFromTablesOnceTheyAreNamedRight) {
    const SqliteSource source;
    source.AddLanguages();
    // The columns are the native text and then one for each language in order, so language 2 reads
    // German. The doubled quote is SQL for a single one.
    source.Execute({"CREATE TABLE Texts (Native TEXT, Finnish TEXT, German TEXT)",
                    "INSERT INTO Texts VALUES ('It''s open', 'Auki', 'Offen')"});

    // Created without a form, so the control has to work with no container around it.
    const Value dictionary = CreateObject("QoODBCDictionary.Ctrl");
    dictionary.Put("Datasource", source.Name());
    dictionary.Put("LanguageTableName", "Languages");
    dictionary.Put("Language", 2);
    // Neither name reaches a table: an empty one is reported as such, and text behind a name is an
    // error, not a part of the query.
    for (const auto& [name, message] : {
             std::pair{"", "TableName is empty, and it must name a table: 46"},
             {"Texts WHERE 1 = 1", R"(TableName "Texts WHERE 1 = 1" is not a table name: text follows the name)"
                                   R"( (" WHERE 1 = 1"): 46)"},
         }) {
        dictionary.Put("TableName", name);
        EXPECT_EQ(MessageOf([&] { dictionary.Call("Open"); }), message);
    }
    dictionary.Put("TableName", "Missing");
    // Part of the wording may come from the database driver, so just the name of the table and the
    // closing number are compared.
    EXPECT_THAT(MessageOf([&] { dictionary.Call("Open"); }),
                testing::AllOf(testing::HasSubstr("Missing"), testing::EndsWith(": 46")));

    dictionary.Put("TableName", "Texts");
    dictionary.Call("Open");
    // The quote in the text must reach the query as data for the row to be found.
    EXPECT_EQ(dictionary.Call("Translate", "It's open"), "Offen");
    dictionary.Put("Language", 1);
    EXPECT_EQ(dictionary.Call("Translate", "It's open"), "Auki");

    // Named while open, a table is read at once, and one that cannot be read leaves the dictionary as it was.
    EXPECT_THAT(MessageOf([&] { dictionary.Put("TableName", "Missing"); }),
                testing::AllOf(testing::HasSubstr("Missing"), testing::EndsWith(": 105")));
    EXPECT_EQ(dictionary.Get("TableName"), "Texts");
    EXPECT_EQ(dictionary.Call("Translate", "It's open"), "Auki");
}

}  // namespace
}  // namespace lingotrove::test
