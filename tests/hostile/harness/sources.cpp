/*
 * Keeps the same small set of translations in the forms that a dictionary can read: text files, a
 * compiled dictionary, server replies and database tables. The constructor writes the files to a
 * temporary folder, while the server and the database are built on first request and then kept.
 * The languages stand in one order, native, Hebrew, German, Japanese, in the files, the compiled
 * dictionary and the replies, so a change to one form has to be carried into the others.
 */
#include "hostile/harness/sources.h"

namespace lingotrove::test {
namespace {

/// The short and long names of the months and the days, each behind a separator.
std::string CalendarNames(char separator) {
    // 24 month names and 14 day names make 38, so the result is 76 characters long.
    constexpr int kNames = 2 * 12 + 2 * 7;
    std::string names;
    for (int name = 0; name < kNames; ++name) {
        // The braces append two characters, so the text begins with a separator and ends without
        // one.
        names += {separator, 'n'};
    }
    return names;
}

}  // namespace

Sources::Sources() {
    for (const auto& [name, bytes] : Files()) {
        Folder.Write(name, bytes);
    }
}

const std::map<std::string, std::string>& Sources::Files() {
    // Neighbouring literals join before the `+`, so the "2" ends its field and the calendar names
    // bring the tab that follows it.
    static const std::map<std::string, std::string> files{
        {"languages.txt",
         "Native\t\t0\t\t0\r\n"
         "Hebrew\tH\t13\t1\t1\t\t0\t0\t177\r\n"
         "German\tDeutsch\t7\t1,3\t1\tArial\t9\t0\t0\t1252\tde\tDE,AT\tDE\r\n"
         "Japanese\tJ\t17\t1\t1\t\t12\t0\t128\r\n"},
        {"texts.txt",
         "Open\t\t\tOpen he\tOffen\tOpen ja\r\n"
         "Open\tfrmShop\tlstState\ta\tAuf\tc\r\n"
         "Two#Clines\t\t\t##\tZwei#T\t\x82\xA0\r\n"},
        {"locales.txt",
         "7\t1\t0\tEL\tNL\tEC\tNC\t1252\t0\tT\t3\t8\t.\t,\t2\t-\td.M.yy\tdddd d MMMM\t:\tam\tpm\t1\t1\t1\t0\t0\t2" +
             CalendarNames('\t') + "\tDEU\tDEU\t0\tde\tDE\t1\t0\r\n"},
        {"texts.lxd", LxdBuilder::Build(Lxd())},
        {"targets.dat",
         "FORMAT=01.00\r\n"
         "# Lists\r\n"
         "=LISTBOX\r\nList(0), ListCount\r\nList(1), 1\r\n"
         "=FORM\r\nControls(0).Tag\r\nFont.Name\r\n"
         "=*\r\nCaption\r\n"},
    };
    return files;
}

LxdDictionary Sources::Lxd() {
    // The texts of a row follow the order of the languages without the native one, so German is
    // the second. "Open" has two rows: the plain one gives "Offen", and the one with a form and a
    // control gives "Auf".
    return {
        .ContextCode = 1,
        .Languages = {{0, 0, 1252, L"Native"},
                      {13, 1, 1255, L"Hebrew"},
                      {7, 1, 1252, L"German", L"Deutsch", L"1,3"},
                      {17, 1, 932, L"Japanese"}},
        .Locales = {{7, 1}},
        .Rows = {{L"Open", {L"\u05D0", L"Offen", L"\u3042"}}, {L"Open", {L"a", L"Auf", L"c"}, L"frmShop", L"lstState"}},
    };
}

const std::map<std::string, std::string>& Sources::Replies() {
    // The count of 4 includes the native language, which has no data reply, so the language data
    // runs from 1 to 3. Locales are numbered from 0.
    static const std::map<std::string, std::string> replies{
        {"LOGIN ", "0 1"},
        {"OPEN ", "0 0|0|0"},
        {"GET LANGUAGECOUNT", "0 4"},
        {"GET LANGUAGEDATA 1", "0 13||1||||1255|Hebrew|H||0|0|177"},
        {"GET LANGUAGEDATA 2", "0 7|1,3|1|de|DE,AT|DE|1252|German|Deutsch|Arial|9|0|0"},
        {"GET LANGUAGEDATA 3", "0 17||1||||932|Japanese|J||12|0|128"},
        {"GET LOCALECOUNT", "0 1"},
        {"GET LOCALEDATA 0",
         "0 7|1|de|DE|1252|yes|EL|EC|NL|NC|DEU|DEU|0|T|3|8|2|.|,|-|d.M.yy|dddd d MMMM|:|am|pm|1|1|0|1|0|0|2" +
             CalendarNames('|') + "|0"},
        {"SET LANGUAGE ", "0"},
        {"CLOSE", "0"},
        {"LOGOUT", "0"},
    };
    return replies;
}

LxtpServer& Sources::Server() {
    // Later calls return the same server, so whatever a test changes on it lasts as long as this
    // object.
    if (!m_server) {
        m_server = std::make_unique<LxtpServer>();
        m_server->AddTranslation(kGerman, "Open", "Offen");
        for (const auto& [request, reply] : Replies()) {
            m_server->Answer(request, reply);
        }
    }
    return *m_server;
}

const SqliteSource& Sources::Database() {
    if (!m_database) {
        m_database = std::make_unique<SqliteSource>();
        m_database->AddLanguages();
        // The update turns the existing row with PrimaryId 11 into Hebrew, and would change
        // nothing, without an error, if there were no such row. The columns of Texts bear the
        // English names of the languages.
        m_database->Execute({
            "UPDATE Languages SET EnglishName = 'Hebrew', PrimaryId = 13, CodePage = 1255 WHERE PrimaryId = 11",
            "INSERT INTO Languages (EnglishName, PrimaryId, CodePage) VALUES ('Japanese', 17, 932)",
            "CREATE TABLE Texts (Native TEXT, Hebrew TEXT, German TEXT, Japanese TEXT)",
            "INSERT INTO Texts VALUES ('Open', 'Open he', 'Offen', 'Open ja')",
        });
    }
    return *m_database;
}

}  // namespace lingotrove::test
