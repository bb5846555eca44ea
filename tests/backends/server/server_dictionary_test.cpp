/*
 * Drives a TQoServerDictionary over a real socket against LxtpServer, a scripted server inside the
 * test. The fixture joins the two and stores a few translations; a test may replace replies with
 * Answer, or raw bytes with Send, then calls the dictionary and looks at the results and at the
 * requests that TakeRequests hands over. Replies are chosen by the beginning of the request, so
 * "OPEN Wrong" affects one dictionary name and "TRANSLATE" every single translation. A reply is a
 * status number, its fields and a closing NUL, and the failure tests bend each of these parts.
 */
#include "backends/server/server_dictionary.h"

#include "backends/sample_locale.h"
#include "backends/stored.h"
#include "platform/base/string_list.h"
#include "support/lxtp_server.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using namespace std::literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::Throws;

// In milliseconds. It is long enough that a slow machine does not fail a test that expects an
// answer.
constexpr int kPatience = 30'000;
constexpr const char* kNotLoggedIn = "Not logged in to Dictionary Server";
constexpr const char* kBrokenReply = "The reply of Dictionary Server is incomplete or damaged";

// The server is declared before the dictionary, so it is destroyed after it and still there if the
// dictionary has to take its leave.
class ServerDictionary : public testing::Test {
protected:
    ServerDictionary() {
        server.AddTranslation(1, "Open", "Avaa");
        server.AddTranslation(2, "Open", "Auf und zu");
        server.AddTranslation(1, "Save", "Tallenna");
        dictionary.SetPort(server.Port());
        dictionary.Timeout = kPatience;
        dictionary.SetLanguage(1);
    }

    // Throws away the requests of the opening, so that a test sees only those it causes itself.
    void Open() {
        dictionary.Open();
        server.TakeRequests();
    }

    /// The found translations of a batch, and "-" for the others.
    std::vector<std::string> TranslateList(std::vector<TQoTranslation> rows) {
        dictionary.TranslateList(rows);
        std::vector<std::string> results;
        for (const TQoTranslation& row : rows) {
            // The old text stays visible behind the "-", which shows whether a row that was not
            // found has been overwritten.
            results.push_back(row.Found ? row.Translation : "-" + row.Translation);
        }
        return results;
    }

    LxtpServer server;
    TQoServerDictionary dictionary;
};

TEST_F(ServerDictionary, SpeaksTheProtocolFromLoginToLogout) {
    // 259 is 256 + 3, and UserType is expected to give the 3 alone.
    server.Answer("LOGIN", "0 259");
    dictionary.SetAddress("localhost");
    dictionary.UserName = "ann";
    dictionary.RemoteDictionaryName = "Sample";
    dictionary.Open();
    const auto opening = server.TakeRequests();
    // Stops the test here if too little was sent, since the next lines index into the list.
    ASSERT_GT(opening.size(), 3U);
    EXPECT_EQ(opening[0], "LOGIN 10|ann||6||0|1252");
    EXPECT_EQ(opening[1], "OPEN Sample|1");
    EXPECT_EQ(opening.back(), "SET LANGUAGE 1|1035|");
    EXPECT_EQ(dictionary.UserType(), 3);

    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
    EXPECT_FALSE(dictionary.DoesTranslationExist("Quit"));
    // Taking the requests empties the list, so these two are all that came since the opening.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("TRANSLATE Open", "TRANSLATE Quit"));

    dictionary.SetLanguage(2);
    // On an open dictionary a new language is sent to the server at once.
    EXPECT_EQ(server.TakeRequests().back(), "SET LANGUAGE 2|1031|");
    EXPECT_EQ(dictionary.Translate("Open"), "Auf und zu");

    server.Answer("GET TRANSLATIONCOUNT", "0 42");
    EXPECT_EQ(dictionary.TranslationCount(), 42);
    // A status of success with no fields after it counts as "not found", not as an error.
    server.Answer("TRANSLATE", "0");
    EXPECT_FALSE(dictionary.DoesTranslationExist("Open"));

    server.TakeRequests();
    // Even when the server refuses CLOSE, Close must not throw and must still send LOGOUT.
    server.Answer("CLOSE", "2");
    dictionary.Close();
    EXPECT_THAT(server.TakeRequests(), ElementsAre("CLOSE", "LOGOUT"));
    EXPECT_RAISES(dictionary.LanguageCount(), EQoSocketError, kNotLoggedIn);
}

TEST_F(ServerDictionary, TranslatesABatchOfAnySizeWithOneRequest) {
    Open();
    // The row has a context, but this dictionary was opened without one, so only "Quit" goes into
    // the request.
    TQoTranslation missing("Quit", "Main", "Exit");
    missing.Translation = "as it was";
    EXPECT_THAT(TranslateList({{"Open", "Main", ""}, missing, {"Save", "", ""}}),
                ElementsAre("Avaa", "-as it was", "Tallenna"));
    // An empty batch is still sent, as a request without texts.
    TranslateList({});
    EXPECT_THAT(server.TakeRequests(), ElementsAre("TRANSLATE Open|Quit|Save", "TRANSLATE "));

    // A form of many controls, whose reply takes many reads, is in time with the time-out that hosts get.
    dictionary.Timeout = TQoServerDictionary().Timeout;
    EXPECT_EQ(TranslateList(std::vector(20'000, TQoTranslation("Save", "", ""))), std::vector(20'000, "Tallenna"s));
    // The whole batch must go out as one request, not in portions.
    EXPECT_EQ(server.TakeRequests().size(), 1U);
}

TEST_F(ServerDictionary, SendsTheContextWhenTheDictionaryHasOne) {
    // With this reply the dictionary takes on a component context, and from then on it sends
    // CONTEXT where it would otherwise send TRANSLATE.
    server.Answer("OPEN", "0 5|6|2");
    server.AddTranslation(1, "Open|Main|Door", "Auki");
    Open();
    EXPECT_EQ(dictionary.ContextType, TQoContextType{qoctComponent});
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Door"), "Auki");
    // The first row has no component. Its empty third field shows as two bars in a row, which
    // keeps the fields of the next row in their places. It is not found, because the stored text
    // belongs to "Door" only.
    EXPECT_THAT(TranslateList({{"Open", "Main", ""}, {"Open", "Main", "Door"}}), ElementsAre("-", "Auki"));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("CONTEXT Open|Main|Door", "CONTEXT Open|Main||Open|Main|Door"));
}

TEST_F(ServerDictionary, NeverSendsAFieldThatWouldForgeARequest) {
    // A NUL ends a request, so a setting with a NUL inside would reach the server as two requests,
    // the second being "CLOSE". Each setting is tried alone and cleared again, or the next round
    // would fail because of the previous one.
    for (std::string* setting : {&dictionary.UserName, &dictionary.Password, &dictionary.RemoteDictionaryName}) {
        *setting = "secret\0CLOSE"s;
        // The message may end up in front of a user or in a log, so it must not repeat the value.
        EXPECT_RAISES(dictionary.Open(), EQoLXTPError, Not(HasSubstr("secret")));
        EXPECT_THAT(server.TakeRequests(), Not(Contains(HasSubstr("secret"))));
        setting->clear();
    }

    Open();
    // For a text to translate the same rule is milder: it counts as not found, and nothing is sent
    // or thrown.
    EXPECT_FALSE(dictionary.DoesTranslationExist("Open\0LOGOUT"sv));
    EXPECT_FALSE(dictionary.DoesContextTranslationExist("Open", "Main\x7F", ""));
    // Only the first row is left out of the request, and the results still belong to the right
    // rows. The bad character in the second row is in its context, which is not sent here, so that
    // row is translated.
    EXPECT_THAT(TranslateList({{"Open\x7FOpen", "", ""}, {"Save", "not sent\x7F", ""}}), ElementsAre("-", "Tallenna"));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("TRANSLATE Save"));
}

TEST_F(ServerDictionary, ReadsLanguageAndLocaleRecords) {
    // The record as the server sends it: numbers for the enumerations and "yes" for IsCustom. The
    // names follow in the order in which SampleLocale numbers them.
    std::string fields = "0 7|3|de|AT|1252|yes|EL|EC|NL|NC|WL|WC|1|S|2|9|3|.|,|-|sd|ld|:|am|pm|1|1|0|2|7|6|2";
    for (int name = 1; name <= 38; ++name) {
        fields += "|n" + std::to_string(name);
    }
    // The charset comes last, after the names, and record 1 goes without it.
    server.Answer("GET LOCALEDATA 0", fields + "|204");
    server.Answer("GET LOCALEDATA 1", fields);
    server.Answer("GET LANGUAGEDATA 5", "0 25|1,2|2|ru|RU,MD|MD|1251|Russian|Russkij|Arial|9|1|77");
    // Records can be read after a mere login, with no dictionary open.
    dictionary.Login();

    TQoLanguage l;
    dictionary.LanguageData(5, l);
    // The record names one default sublanguage, 2, and it becomes the selected one as well.
    EXPECT_EQ(std::tuple(l.Primary, l.GetAllSubs(), l.DefaultSub, l.SelectedSub), std::tuple(25, "1,2", 2, 2));
    EXPECT_EQ(std::tuple(l.ISOLanguage, l.GetISOAllCountries(), l.ISODefaultCountry), std::tuple("ru", "RU,MD", "MD"));
    EXPECT_EQ(std::tie(l.CodePage, l.EnglishName, l.NativeName), std::tuple(1251, "Russian", "Russkij"));
    EXPECT_EQ(std::tuple(l.FontName, l.FontSize, l.Options.Bits(), l.Charset), std::tuple("Arial", 9, 1, 77));

    TQoLocale expected = SampleLocale();
    TQoLocale locale;
    dictionary.LocaleData(0, locale);
    EXPECT_EQ(locale, expected);

    // A record that ends before the charset gives ANSI_CHARSET.
    expected.Charset = ANSI_CHARSET;
    // Without this reset the 204 of the first record would still be there, and a reader that skips
    // the missing field would leave it.
    locale = {};
    dictionary.LocaleData(1, locale);
    EXPECT_EQ(locale, expected);
}

TEST_F(ServerDictionary, ListsTheServersDictionariesWithoutOpeningOne) {
    dictionary.Login();
    // A second login without a logout in between is refused.
    EXPECT_RAISES(dictionary.Login(), EQoSocketError,
                  "Could not make a connection to Dictionary Server at \"127.0.0.1\"");

    TStringList names;
    TStringList thirds;
    // Each dictionary takes three fields, so these six make two entries: "First one", "a", "b" and
    // "Second" with two empty fields.
    server.Answer("GET DICTIONARIES", "0 First one|a|b|Second||");
    // A null list means that the caller does not want that column; the others must not shift
    // because of it.
    EXPECT_EQ(dictionary.GetDictionaries(&names, nullptr, &thirds), 2);
    EXPECT_THAT(names.Lines(), ElementsAre("First one", "Second"));
    // The empty last field still gets its line, so the lines of both lists stay in step.
    EXPECT_THAT(thirds.Lines(), ElementsAre("b", ""));
    server.Answer("GET DICTIONARIES", "0");
    EXPECT_EQ(dictionary.GetDictionaries(&names), 0);

    dictionary.Logout();
    EXPECT_EQ(server.TakeRequests().back(), "LOGOUT");
}

TEST_F(ServerDictionary, ReportsWhatTheServerRefusesAndStaysUsable) {
    // Nothing is expected to listen on port 1, so connecting fails before any request is sent.
    dictionary.SetPort(1);
    EXPECT_RAISES(dictionary.Open(), EQoSocketError, HasSubstr("Could not make a connection"));
    dictionary.SetPort(server.Port());

    // The number alone decides the message: the words after the 3 are not used, and 10 and -1 have
    // no text of their own.
    for (const auto& [status, text] : {std::pair{"3 no such thing", "Not found"},
                                       {"10", "Unknown LXTP error"},
                                       {"15", "Invalid locale coding"},
                                       {"-1", "Unknown LXTP error"}}) {
        server.Answer("OPEN Wrong", status);
        dictionary.RemoteDictionaryName = "Wrong";
        EXPECT_RAISES(dictionary.Open(), EQoLXTPError, text);
        // A refused OPEN comes after a successful login, so Open has to log out again. Otherwise
        // the next round could not open.
        EXPECT_EQ(server.TakeRequests().back(), "LOGOUT");
    }
    dictionary.RemoteDictionaryName = "Right";
    // Here the refusal comes one step later, when the dictionary is already open on the server, so
    // both steps have to be undone.
    server.Answer("SET LANGUAGE", "5");
    EXPECT_RAISES(dictionary.Open(), EQoLXTPError, "Access error");
    EXPECT_THAT(server.TakeRequests(), IsSupersetOf({"CLOSE", "LOGOUT"}));
    server.Answer("SET LANGUAGE", "0");
    Open();

    server.Answer("TRANSLATE Locked", "8");
    // One flag is too little for two rows. The flag of the second row is then read as empty, and
    // that is what stands before the words of the message.
    server.Answer("TRANSLATE Short", "0 0");
    EXPECT_RAISES(dictionary.Translate("Locked"), EQoLXTPError, "Could not translate the string");
    // The status stays available as a number next to the text.
    EXPECT_THAT([&] { dictionary.Translate("Locked"); }, Throws<EQoLXTPError>(Field(&EQoLXTPError::ErrorCode, 8)));
    // The same status 8 gives a different message for a batch.
    EXPECT_RAISES(TranslateList({{"Locked", "", ""}}), EQoLXTPError, "Could not translate the strings");
    EXPECT_RAISES(TranslateList({{"Short", "", ""}, {"Open", "", ""}}), Exception, " is not a boolean value");
    // None of these refusals costs the connection.
    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
}

TEST_F(ServerDictionary, StaysInItsLanguageWhenTheServerRefusesTheNewOne) {
    Open();
    std::string events;
    dictionary.OnLanguageChange = [&](TComponent&) { events += "language "; };
    // Takes in everything that a language change touches, including the locale of the calling
    // thread. The translation asks the server, so it shows which language is in force there.
    const auto state = [&] {
        return std::tuple(dictionary.Language(), dictionary.ActiveLanguage(), dictionary.LanguageLocale(),
                          dictionary.ActiveLocale(), ::GetThreadLocale(), dictionary.Translate("Open"));
    };
    const auto before = state();
    ASSERT_EQ(std::get<5>(before), "Avaa");

    server.Answer("SET LANGUAGE 2", "5");
    // The second attempt shows that the first left nothing behind. If the new number had been
    // stored, SetLanguage could take the call for no change and not fail.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_RAISES(dictionary.SetLanguage(2), EQoLXTPError, "Access error");
        EXPECT_EQ(state(), before) << "attempt " << attempt;
    }
    // The event is for a change that has happened, so a refused one must not raise it.
    EXPECT_EQ(events, "");
    server.Answer("SET LANGUAGE 2", "0");
    dictionary.SetLanguage(2);
    EXPECT_EQ(std::tuple(dictionary.ActiveLanguage(), dictionary.Translate("Open")), std::tuple(2, "Auf und zu"));
    EXPECT_EQ(events, "language ");
}

TEST_F(ServerDictionary, DropsTheConnectionAfterABrokenReply) {
    using enum LxtpServer::Then;
    const std::string notADictionaryServer = "The server at \"127.0.0.1\", port " + std::to_string(server.Port()) +
                                             ", answers, but it is not a Dictionary Server";
    // The first two replies stop midway, the third is empty, and the fourth is two replies to one
    // request. The others do not begin with a number, so the message blames the server at that
    // address. The s suffix keeps the NUL bytes, at which a plain string would end.
    const std::tuple<std::string, LxtpServer::Then, std::string> kCases[]{
        {"0 1|Half a transl", StayConnected, kBrokenReply},
        {"0 1|Half a transl", HangUp, kBrokenReply},
        {"", HangUp, kBrokenReply},
        {"0 1|One\0"s + "0 1|Two\0"s, StayConnected, kBrokenReply},
        {"OK 1|Avaa\0"s, StayConnected, notADictionaryServer},
        {"HTTP/1.1 400 Bad Request\r\n", StayConnected, notADictionaryServer},
        {"HTTP/1.1 400 Bad Request\r\n", HangUp, notADictionaryServer},
        {"Hi", StayConnected, notADictionaryServer},
    };
    for (const auto& [bytes, then, message] : kCases) {
        SCOPED_TRACE(bytes);
        server.Send("TRANSLATE Bad", bytes, then);
        // Each round has to open anew, because the broken reply of the round before has cost the
        // connection.
        dictionary.Open();
        EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
        EXPECT_RAISES(dictionary.Translate("Bad"), Exception, message);
        // After a broken reply nobody can tell where the next one begins, and leftover bytes could
        // pass for the answer to another request. So the dictionary drops the connection and says
        // that it is not logged in.
        EXPECT_RAISES(dictionary.Translate("Open"), EQoSocketError, kNotLoggedIn);
        // Closing must work without a connection too.
        dictionary.Close();
    }

    // Another kind of server says so at once, whatever the dictionary asks first.
    server.Send("LOGIN", "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n", HangUp);
    EXPECT_RAISES(dictionary.Open(), EQoLXTPError, notADictionaryServer);
    EXPECT_FALSE(dictionary.IsOpen());
    EXPECT_RAISES(dictionary.Login(), EQoLXTPError, notADictionaryServer);
    EXPECT_RAISES(dictionary.GetDictionaries(nullptr), EQoSocketError, kNotLoggedIn);
}

TEST_F(ServerDictionary, GivesUpOnASilentServer) {
    // No bytes at all, and the connection stays up, so only the time-out can end the wait.
    server.Send("TRANSLATE Slow", "");
    Open();
    // Shortened only after the opening, which must not fail on a slow machine.
    dictionary.Timeout = 50;
    EXPECT_RAISES(dictionary.Translate("Slow"), EQoLXTPError, "Timeout");
    EXPECT_RAISES(dictionary.Translate("Open"), EQoSocketError, kNotLoggedIn);
    dictionary.Close();

    // This matches the user "slow" only, so "quick" can log in below while it is still in force.
    server.Send("LOGIN 10|slow", "");
    dictionary.UserName = "slow";
    dictionary.Timeout = 1000;
    // A time-out during the login is reported as "Error", unlike one during a translation.
    EXPECT_RAISES(dictionary.Open(), EQoLXTPError, "Error");

    dictionary.UserName = "quick";
    dictionary.Timeout = kPatience;
    dictionary.Open();
    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
}

TEST_F(ServerDictionary, GivesUpOnAServerThatTricklesItsReply) {
    // Each byte comes well within the pause that a reply may make, and the whole would answer the next request.
    const std::string late = "0 1|" + std::string(40, '.') + "Late\0"s;
    // The reply has 49 bytes, so at 150 ms each it takes over seven seconds. The time-out of 300
    // ms must therefore count for the whole reply and not start again with each byte.
    server.Send("TRANSLATE Slow", late, LxtpServer::Then::StayConnected, 150ms);
    Open();
    dictionary.Timeout = 300;
    EXPECT_RAISES(dictionary.Translate("Slow"), EQoLXTPError, "Timeout");
    EXPECT_RAISES(dictionary.Translate("Open"), EQoSocketError, kNotLoggedIn);
    dictionary.Close();

    server.Send("LOGIN 10|slow", late, LxtpServer::Then::StayConnected, 150ms);
    dictionary.UserName = "slow";
    EXPECT_RAISES(dictionary.Open(), EQoLXTPError, "Error");

    dictionary.UserName = "quick";
    dictionary.Timeout = kPatience;
    dictionary.Open();
    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
}

TEST_F(ServerDictionary, GivesUpOnAServerThatReadsARequestTooSlowly) {
    // Far more than the sockets at both ends hold, so that sending waits for the server to read.
    const std::string large(32 * 1024 * 1024, 'x');
    // The server takes 2,000,000 bytes and pauses 900 ms, which stays below the time-out of 1000
    // ms. The 33,554,432 bytes need about 17 such steps, some 15 seconds, so the limit has to
    // cover the sending as a whole.
    server.ReadSlowly("TRANSLATE Large", 900ms, 2'000'000);
    dictionary.Timeout = 1000;
    Open();
    EXPECT_RAISES(dictionary.Translate("Large" + large), EQoLXTPError, "Timeout");
    EXPECT_RAISES(dictionary.Translate("Open"), EQoSocketError, kNotLoggedIn);
    dictionary.Close();

    server.ReadSlowly("LOGIN 10|large", 900ms, 2'000'000);
    dictionary.UserName = "large" + large;
    EXPECT_RAISES(dictionary.Open(), EQoLXTPError, "Error");

    dictionary.UserName = "quick";
    dictionary.Timeout = kPatience;
    dictionary.Open();
    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
    // A request that was broken off halfway must not count as a request.
    EXPECT_THAT(server.TakeRequests(), Not(Contains(HasSubstr("xxx"))));
}

TEST_F(ServerDictionary, SavesItsSettingsButNotThePassword) {
    dictionary.SetAddress("words.example");
    dictionary.UserName = "ann";
    dictionary.Password = "secret";
    dictionary.TranslationMode = qotmSingle;

    // A fresh component, so the values compared below can only come from the saved bytes or from
    // its defaults. Nothing is opened, and the address is never looked up.
    TQoServerDictionary loaded;
    EXPECT_THAT(SaveAndLoad(dictionary, loaded), Not(HasSubstr("secret")));
    EXPECT_EQ(std::tuple(loaded.Address(), loaded.Port(), loaded.UserName, loaded.GetTranslationMode()),
              std::tuple("words.example", server.Port(), "ann", qotmSingle));
}

}  // namespace
}  // namespace lingotrove::test
