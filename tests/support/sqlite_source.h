#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace lingotrove::test {

/// An ODBC data source of the test's own: a new SQLite database. Make it before the library lists the data sources.
class SqliteSource {
public:
    SqliteSource();

    const std::string& Name() const { return m_name; }

    /// Runs SQL statements; one that fails throws.
    void Execute(std::initializer_list<std::string> statements) const;

    /// The SQL texts that the driver manager has passed on to run or to prepare, from any program or connection that
    /// uses this source; a long one is cut short with "...".
    std::vector<std::string> Statements() const;

    /// Makes the table Languages, with the native language, Finnish and German.
    void AddLanguages() const;

private:
    std::string m_name;
    std::string m_trace;
};

}  // namespace lingotrove::test
