#include "controls/dictionaries/value_lists.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "backends/odbc/odbc_dictionary.h"
#include "backends/server/password_dialog.h"
#include "backends/server/server_dictionary.h"
#include "platform/base/scope.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// A value that has a meaning of its own shows its number first, and one out of the dictionary shows it last.
PredefinedValue Special(int number, std::string_view meaning) {
    return {std::to_string(number) + " - " + std::string(meaning), number};
}

PredefinedValue Named(std::string_view name, int number) {
    return {std::string(name) + " - " + std::to_string(number), number};
}

/// Visits the languages from index `first` on, and none when that is -1.
void ForEachLanguage(TQoDictionary& dictionary, int first, auto visit) {
    const int count = first < 0 ? first : dictionary.LanguageCount();
    for (int index = first; index < count; ++index) {
        visit(index, *dictionary.GetLanguage(index));
    }
}

std::string PrimaryLanguageName(const TQoLanguage& language) {
    const std::string name = TQoDictionary::GetLocaleDisplayName(language.EnglishName, {}, language.Primary,
                                                                 SUBLANG_NEUTRAL, language.CodePage, false, nullptr);
    return name.empty() ? language.EnglishName : name;
}

/// Tells whether the dictionary has a login now.
bool AskForMissingLogin(TQoODBCDictionary& dictionary) {
    std::string userName = dictionary.UserName();
    std::string password = dictionary.Password();
    if (userName.empty() || password.empty()) {
        if (!TQoPasswordDialog().Execute(userName, password)) {
            return false;
        }
        dictionary.SetUserName(std::move(userName));
        dictionary.SetPassword(std::move(password));
    }
    return true;
}

/// The tables of the data source that the dictionary names now, through a connection of their own, since the
/// dictionary's may be open on another source, or be its only way to its tables.
PredefinedValues ListTables(const TQoODBCDictionary& dictionary) {
    TQoConnection connection;
    connection.DataSource = dictionary.DataSource();
    connection.UserName = dictionary.UserName();
    connection.Password = dictionary.Password();
    connection.Open();

    // Some drivers give the columns of a row only from left to right, the order in which a braced list is made.
    std::vector<CatalogueEntry> catalogue;
    for (TQoResultSet rows = connection.GetTables(); rows.Fetch();) {
        catalogue.push_back({.Catalogue = rows.Column(0).AsString(),
                             .Schema = rows.Column(1).AsString(),
                             .Name = rows.Column(2).AsString(),
                             .Type = rows.Column(3).AsString()});
    }
    PredefinedValues tables;
    for (std::string& name : NameTables(catalogue, connection.GetIdentifierRules())) {
        tables.push_back({std::move(name)});
    }
    return tables;
}

}  // namespace

// A list leaves the dictionary as it found it: one that was closed is read open, as it would open, and closed again
// with nothing applied or announced; one that was open stays open, in its language and with its translators.

PredefinedValues QoListLanguages(TQoDictionary& dictionary) {
    PredefinedValues values{Special(kSystemDefaultLanguage, "System default"),
                            Special(kUserDefaultLanguage, "User default")};
    dictionary.Inspect([&] {
        const int first = dictionary.GetDefaultLanguage();
        if (first == 1) {
            values.push_back(Special(0, "Native"));
        }
        ForEachLanguage(dictionary, first, [&](int index, const TQoLanguage& language) {
            values.push_back(Named(language.EnglishName, index));
        });
    });
    return values;
}

PredefinedValues QoListPrimaryLanguages(TQoDictionary& dictionary) {
    PredefinedValues values{Special(LANG_NEUTRAL, "Default")};
    dictionary.Inspect([&] {
        ForEachLanguage(dictionary, dictionary.GetDefaultLanguage(), [&](int /*index*/, const TQoLanguage& language) {
            if (std::ranges::none_of(values, [&](const auto& listed) { return listed.Number == language.Primary; })) {
                values.push_back(Named(PrimaryLanguageName(language), language.Primary));
            }
        });
    });
    return values;
}

PredefinedValues QoListSubLanguages(TQoDictionary& dictionary) {
    PredefinedValues values{Special(SUBLANG_NEUTRAL, "Neutral")};
    dictionary.Inspect([&] {
        const std::shared_ptr<const TQoLanguage> language = dictionary.ActiveLanguageData();
        if (language->Primary == LANG_NEUTRAL) {
            values.push_back(Special(SUBLANG_DEFAULT, "User default"));
            values.push_back(Special(SUBLANG_SYS_DEFAULT, "System default"));
            return;
        }
        TStringList countries;
        dictionary.GetSubLanguages(*language, countries, false);
        for (int index = 0; index < countries.Count(); ++index) {
            values.push_back(Named(countries.Get(index), QoGetSubFromLocale(countries.Object(index))));
        }
    });
    return values;
}

PredefinedValues QoListRemoteDictionaries(const TQoServerDictionary& dictionary) {
    std::string userName = dictionary.UserName;
    std::string password = dictionary.Password;
    if (!TQoPasswordDialog().Execute(userName, password)) {
        return {};
    }
    // A session of the list's own, so that the dictionary's, open or logged in, goes on as it was.
    TQoServerDictionary session;
    session.CodePage = dictionary.CodePage;
    session.UserName = userName;
    session.Password = password;
    session.SetAddress(dictionary.Address());
    session.SetPort(dictionary.Port());
    session.Timeout = dictionary.Timeout;
    const ScopeExit logout([&] { session.Logout(); });
    session.Login();

    TStringList names;
    session.GetDictionaries(&names);
    PredefinedValues values;
    for (std::string& name : names.Lines()) {
        values.push_back({std::move(name)});
    }
    return values;
}

PredefinedValues QoListODBCTables(TQoODBCDictionary& dictionary) {
    if (!AskForMissingLogin(dictionary)) {
        return {};
    }
    try {
        return ListTables(dictionary);
    } catch (...) {
        dictionary.SetUserName({});
        dictionary.SetPassword({});
        throw;
    }
}

PredefinedValues QoListODBCDataSources() {
    PredefinedValues values;
    if (const auto environment = QoODBCEnvironment()) {
        for (const TQoDataSourceInfo& source : environment->DataSources()) {
            values.push_back({source.Name});
        }
    }
    return values;
}

}  // namespace lingotrove
