#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/odbc/connection.h"
#include "backends/odbc/database_dictionary.h"

namespace lingotrove {

/// A dictionary in an ODBC data source. Nothing is cached: each count, record and lookup is a query.
/// Making one raises unless `QoInitODBCEnvironment` has found ODBC.
class TQoODBCDictionary : public TQoCustomDatabaseDictionary {
public:
    std::string_view ClassName() const override { return "TQoODBCDictionary"; }
    const PropertyTable& Properties() const override;

    int LanguageCount() override;
    void LanguageData(int index, TQoLanguage& language) override;
    int LocaleCount() override;
    void LocaleData(int index, TQoLocale& locale) override;
    std::vector<TQoLanguage> GetLanguages() override;

    void Open() override;
    void Close() override;

    bool GetTranslation(std::string_view native, std::string& translation) override;
    bool GetContextTranslation(std::string_view native, std::string_view form, std::string_view component,
                               std::string& translation) override;

    /// A change takes effect at the next connect. An `Open` that fails leaves no connection behind.
    const std::string& DataSource() const { return m_connection.DataSource; }
    void SetDataSource(std::string name) { m_connection.DataSource = std::move(name); }
    const std::string& UserName() const { return m_connection.UserName; }
    void SetUserName(std::string name) { m_connection.UserName = std::move(name); }
    const std::string& Password() const { return m_connection.Password; }
    void SetPassword(std::string password) { m_connection.Password = std::move(password); }

protected:
    void ReadTables() override;

private:
    using TableField = const std::string& (TQoCustomDatabaseDictionary::*)() const;

    /// The table that a property names, as it goes into SQL. Raises, saying why, unless the property holds a table's
    /// name alone; only the locales may have none, and then the name is empty.
    std::string Table(TableField field) const;

    TQoResultSet SelectAll(TableField table) const;
    TQoResultSet SelectRow(TableField table, int index) const;
    int CountRows(TableField table) const;

    /// `context` goes on with the condition on the native text; `values` are that text and those of the context.
    TQoResultSet Select(std::string_view context, std::vector<std::string> values) const;
    bool Lookup(std::string_view context, std::vector<std::string> values, std::string& translation) const;

    TQoConnection m_connection;

    /// The name of the context column of a table that has only one.
    std::string m_contextColumn;
};

}  // namespace lingotrove
