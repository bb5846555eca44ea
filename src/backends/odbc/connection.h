#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/odbc/environment.h"
#include "backends/odbc/result_set.h"
#include "backends/odbc/table_name.h"

namespace lingotrove {

/// A connection to a data source. Result sets that are still alive when it closes keep the data source open, since
/// the driver would free their handles under them.
class TQoConnection {
public:
    /// Raises when the process has no ODBC environment.
    TQoConnection();

    bool Active() const { return m_handle != nullptr; }

    /// Does nothing when active, and leaves the connection inactive when it fails.
    void Open();
    void Close() {
        m_handle.reset();
        m_identifierQuote.reset();
    }

    TQoResultSet NewResultSet() const;

    /// The catalogue of all tables of all types.
    TQoResultSet GetTables() const;

    /// What the data source encloses a name in that holds any characters; empty when it has nothing. It is asked once
    /// for each connection, since every statement that names a table needs it.
    const std::string& IdentifierQuote() const;

    /// The quote, what becomes of the case of a name outside it, and where there is no quote the reserved words.
    IdentifierRules GetIdentifierRules() const;

    /// The name of a table or column as the data source wants it in SQL, whatever characters it holds.
    std::string QuoteIdentifier(std::string_view name) const;

    std::string DataSource;
    std::string UserName;
    std::string Password;

private:
    void CheckActive() const;

    /// A text that SQLGetInfo gives, however long.
    std::string InfoText(SQLUSMALLINT type) const;

    std::shared_ptr<const TQoEnvironment> m_environment;
    std::shared_ptr<void> m_handle;
    mutable std::optional<std::string> m_identifierQuote;
};

}  // namespace lingotrove
