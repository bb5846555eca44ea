/*
 * Answers dictionary requests by running SQL over one ODBC connection. `Open` connects, then lets
 * `ReadTables` derive the kind of context from the shape of the translation table, and the lookups
 * rely on that to choose their condition and column. Table names are checked each time they go
 * into a statement, while native texts and contexts travel as parameters. A result set lives only
 * as long as the method that uses it, which matters to drivers that allow a connection one open
 * result.
 */
#include "backends/odbc/odbc_dictionary.h"

#include <algorithm>
#include <array>
#include <utility>

#include "backends/odbc/table_name.h"
#include "backends/odbc/table_rows.h"
#include "platform/base/text.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

using Self = TQoODBCDictionary;

/// The properties that name tables.
constexpr std::array kTableProperties{
    std::pair{"TableName", &Self::TableName},
    std::pair{"LanguageTableName", &Self::LanguageTableName},
    std::pair{"LocaleTableName", &Self::LocaleTableName},
};

/// The current row of a result. It claims the columns that it should have, so that reading a short one raises.
class ResultRow final : public TableRow {
public:
    ResultRow(TQoResultSet& rows, int requiredColumns) : m_rows(rows), m_requiredColumns(requiredColumns) {}

    int ColumnCount() override { return std::max(m_rows.ColumnCount(), m_requiredColumns); }
    std::string Text(int column) override { return m_rows.Column(column).AsString(); }
    int Integer(int column) override { return m_rows.Column(column).AsInteger(); }

private:
    TQoResultSet& m_rows;
    int m_requiredColumns;
};

}  // namespace

const PropertyTable& TQoODBCDictionary::Properties() const {
    static const PropertyTable table = TQoCustomDatabaseDictionary::Properties().With({
        Published("DataSource", &Self::DataSource, &Self::SetDataSource),
        Published("UserName", &Self::UserName, &Self::SetUserName),
        Published("Password", &Self::Password, &Self::SetPassword).NotStored(),
    });
    return table;
}

int TQoODBCDictionary::LanguageCount() {
    return CountRows(&Self::LanguageTableName);
}

void TQoODBCDictionary::LanguageData(int index, TQoLanguage& language) {
    TQoResultSet rows = SelectRow(&Self::LanguageTableName, index);
    ResultRow row(rows, kLanguageColumns);
    ReadLanguageRow(row, language);
}

int TQoODBCDictionary::LocaleCount() {
    // Without a locale table there is nothing to query, and `CountRows` would build a statement
    // that names no table.
    return LocaleTableName().empty() ? 0 : CountRows(&Self::LocaleTableName);
}

void TQoODBCDictionary::LocaleData(int index, TQoLocale& locale) {
    TQoResultSet rows = SelectRow(&Self::LocaleTableName, index);
    ResultRow row(rows, kLocaleColumns);
    ReadLocaleRow(row, locale);
}

std::vector<TQoLanguage> TQoODBCDictionary::GetLanguages() {
    std::vector<TQoLanguage> languages;
    TQoResultSet rows = SelectAll(&Self::LanguageTableName);
    ResultRow row(rows, kLanguageColumns);
    // `row` refers to `rows`, so it shows whichever row was fetched last. One query serves the
    // whole list, where calling `LanguageData` for each index would run one query per language.
    while (rows.Fetch()) {
        ReadLanguageRow(row, languages.emplace_back());
    }
    return languages;
}

void TQoODBCDictionary::Open() {
    if (IsOpen()) {
        return;
    }
    const auto alive = KeepAlive();
    const Weak self(this);
    // What a failed Open read goes back, and its connection goes, so that the next one connects to the data source
    // that the properties name by then.
    const TQoContextType contextType = ContextType;
    std::string contextColumn = m_contextColumn;
    try {
        // The connection comes first because `ReadTables` queries through it. The base's `Open`
        // runs only once the tables have been read.
        m_connection.Open();
        ReadTables();
        TQoCustomDatabaseDictionary::Open();
    } catch (...) {
        if (self) {
            m_connection.Close();
            // `ReadTables` changes nothing when it raises, so these two lines matter when the
            // base's `Open` fails after it.
            ContextType = contextType;
            m_contextColumn = std::move(contextColumn);
        }
        throw;
    }
}

void TQoODBCDictionary::Close() {
    m_connection.Close();
    TQoCustomDatabaseDictionary::Close();
}

bool TQoODBCDictionary::GetTranslation(std::string_view native, std::string& translation) {
    if (ContextType.IsEmpty()) {
        return Lookup({}, {std::string(native)}, translation);
    }
    // The rows of other places were written for those places only: a row without context answers, where one exists.
    const int contextColumns = ContextColumnCount();
    const int column = GetTranslationColumn();
    TQoResultSet rows = Select({}, {std::string(native)});
    bool found = false;
    // The first row is kept as a fallback until one without context turns up. If the rows of a
    // text have the forms "Main", "" and "Edit", the first sets `translation`, the second replaces
    // it and ends the search, and the third is never fetched.
    while (rows.Fetch()) {
        // Some drivers give the columns of a row only in ascending order, and the native text comes first.
        std::string text = column < 1 ? rows.Column(column).AsString() : std::string();
        bool plain = true;
        // The context columns lie before those of the translations, so reading them first keeps
        // the order ascending. NULL counts as empty here, since `AsString` gives the empty text
        // for it.
        for (int context = 1; context <= contextColumns && plain; ++context) {
            plain = rows.Column(context).AsString().empty();
        }
        if (plain || !found) {
            translation = column < 1 ? std::move(text) : rows.Column(column).AsString();
            found = true;
        }
        if (plain) {
            return true;
        }
    }
    return found;
}

bool TQoODBCDictionary::GetContextTranslation(std::string_view native, std::string_view form,
                                              std::string_view component, std::string& translation) {
    if (ContextType.IsEmpty()) {
        return GetTranslation(native, translation);
    }
    if (m_contextColumn.empty()) {
        // The values must stand in the order of the question marks, with the native text first,
        // because `Select` puts its condition in front.
        return Lookup(" AND Form = ? AND Component = ?",
                      {std::string(native), std::string(form), std::string(component)}, translation);
    }
    // A lone context column is compared with the component only if it is called "Component"; under
    // any other name it is compared with the form.
    const std::string_view name = SameText(m_contextColumn, "Component") ? component : form;
    return Lookup(" AND " + m_connection.QuoteIdentifier(m_contextColumn) + " = ?",
                  {std::string(native), std::string(name)}, translation);
}

void TQoODBCDictionary::ReadTables() {
    // Every name is checked before the first statement goes out.
    for (const auto& table : kTableProperties) {
        // The result is dropped, as the call is made only for what it raises.
        Table(table.second);
    }
    // One query after the other: some drivers allow a connection only one open result.
    const int languages = LanguageCount();
    TQoResultSet rows = SelectAll(&Self::TableName);
    const TQoContextType contextType = ContextTypeFromColumns(rows.ColumnCount(), languages);
    // Two languages and the columns Native, Form and German give a form alone, and column 1
    // supplies its name. More columns than languages, with at least one language, means two
    // columns or more, so column 1 exists. With an empty language table, a translation table of
    // one column would have none.
    std::string contextColumn = contextType == TQoContextType{qoctForm} && languages > 0 ? rows.Column(1).Name() : "";
    // Both members are set after the last call that can fail on the data source, which keeps the
    // promise that a raise has changed nothing.
    ContextType = contextType;
    m_contextColumn = std::move(contextColumn);
}

std::string TQoODBCDictionary::Table(TableField field) const {
    const std::string& name = (this->*field)();
    const std::string_view table = Trim(name);
    // Only the locales are optional.
    if (table.empty() ? field == &Self::LocaleTableName : IsTableName(table, m_connection.IdentifierQuote())) {
        return std::string(table);
    }
    const std::string property =
        std::ranges::find(kTableProperties, field, [](const auto& entry) { return entry.second; })->first;
    if (table.empty()) {
        throw Exception(property + " is empty, and it must name a table");
    }
    throw Exception(property + " \"" + name +
                    "\" is not a table name: " + TableNameFault(table, m_connection.IdentifierQuote()));
}

TQoResultSet TQoODBCDictionary::SelectAll(TableField table) const {
    const std::string name = Table(table);
    TQoResultSet rows = m_connection.NewResultSet();
    rows.ExecDirect("SELECT * FROM " + name);
    return rows;
}

TQoResultSet TQoODBCDictionary::SelectRow(TableField table, int index) const {
    TQoResultSet rows = SelectAll(table);
    // Index 2 takes three fetches and leaves the third row current. An index past the end stops at
    // the failed fetch, and the result then has no current row.
    for (int row = 0; row <= index && rows.Fetch(); ++row) {
    }
    return rows;
}

int TQoODBCDictionary::CountRows(TableField table) const {
    int count = 0;
    // Counting fetches every row, so its cost grows with the table. The result set belongs to the
    // loop and is released before the count is returned.
    for (TQoResultSet rows = SelectAll(table); rows.Fetch();) {
        ++count;
    }
    return count;
}

TQoResultSet TQoODBCDictionary::Select(std::string_view context, std::vector<std::string> values) const {
    const std::string table = Table(&Self::TableName);
    TQoResultSet rows = m_connection.NewResultSet();
    // `context` is either empty or begins with " AND ", and its question marks come after the one
    // for the native text.
    rows.Execute("SELECT * FROM " + table + " WHERE Native = ?" + std::string(context), std::move(values));
    return rows;
}

bool TQoODBCDictionary::Lookup(std::string_view context, std::vector<std::string> values,
                               std::string& translation) const {
    TQoResultSet rows = Select(context, std::move(values));
    // Where several rows match, the first that the data source gives wins. Without a match
    // `translation` keeps its old value; a NULL in the matching row still counts as found and
    // gives the empty text.
    if (!rows.Fetch()) {
        return false;
    }
    translation = rows.Column(GetTranslationColumn()).AsString();
    return true;
}

}  // namespace lingotrove
