#pragma once

#include <initializer_list>
#include <string>

namespace lingotrove::test {

/// An ODBC data source of the test's own: a new SQLite database. Make it before the library lists the data sources.
class SqliteSource {
public:
    SqliteSource();

    const std::string& Name() const { return m_name; }

    /// Runs SQL statements; one that fails throws.
    void Execute(std::initializer_list<std::string> statements) const;

    /// Makes the table Languages, with the native language, Finnish and German.
    void AddLanguages() const;

private:
    std::string m_name;
};

}  // namespace lingotrove::test
