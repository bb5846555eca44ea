#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace lingotrove::test {

/// An ODBC data source of the test's own: a new SQLite database. Make it before the library lists the data sources.
class SqliteSource {
public:
    SqliteSource() : SqliteSource(false) {}

    /// A source whose driver manager records the statements that it passes on, for the environments made after this
    /// source and before another.
    static SqliteSource Traced() { return SqliteSource(true); }

    const std::string& Name() const { return m_name; }

    /// Runs SQL statements; one that fails throws.
    void Execute(std::initializer_list<std::string> statements) const;

    /// The SQL texts that the driver manager has recorded as passed on to run or to prepare, whatever the source; a
    /// long one is cut short with "...".
    std::vector<std::string> Statements() const;

    /// Makes the table Languages, with the native language, Finnish and German.
    void AddLanguages() const;

private:
    explicit SqliteSource(bool traced);

    std::string m_name;
    std::string m_trace;
};

}  // namespace lingotrove::test
