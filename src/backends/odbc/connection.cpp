/*
 * Opens an ODBC connection and finds out how its data source treats identifiers. The connection
 * handle is shared with the result sets, and the data source is disconnected when the last holder
 * lets go, so Close gives up only this object's share. Until Open succeeds, the other calls raise
 * EInvalidOperation.
 */
#include "backends/odbc/connection.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

// ODBC takes 16-bit lengths. A text of 40000 bytes is passed as 32767, where a plain cast would
// give a negative number.
SQLSMALLINT ShortLength(const std::string& text) {
    return static_cast<SQLSMALLINT>(std::min<std::size_t>(text.size(), std::numeric_limits<SQLSMALLINT>::max()));
}

}  // namespace

TQoConnection::TQoConnection() : m_environment(QoODBCEnvironment()) {
    if (!m_environment) {
        throw Exception("ODBC is not available. Maybe ODBC32.DLL library is missing?");
    }
}

void TQoConnection::Open() {
    if (Active()) {
        return;
    }
    const DriverManager& api = m_environment->Api();
    SQLHDBC handle = nullptr;
    m_environment->Check(api.AllocConnect(m_environment->Handle(), &handle));
    // Owned before the connection is attempted, so a failed Connect still frees the handle. The
    // deleter holds the environment, which must outlive every connection made in it.
    std::shared_ptr<void> owned(handle, [environment = m_environment](SQLHDBC connection) {
        environment->Api().Disconnect(connection);
        environment->Api().FreeConnect(connection);
    });
    m_environment->Check(
        api.Connect(handle, AsSqlText(DataSource.c_str()), ShortLength(DataSource), AsSqlText(UserName.c_str()),
                    ShortLength(UserName), AsSqlText(Password.c_str()), ShortLength(Password)),
        handle);
    // Stored only after success, since Active tests nothing but this handle.
    m_handle = std::move(owned);
}

TQoResultSet TQoConnection::NewResultSet() const {
    CheckActive();
    return {m_environment, m_handle};
}

TQoResultSet TQoConnection::GetTables() const {
    TQoResultSet tables = NewResultSet();
    tables.ListTables();
    return tables;
}

const std::string& TQoConnection::IdentifierQuote() const {
    // An empty optional means not asked yet, while an empty string is a real answer: no quote.
    // Close resets it, as the next data source may differ.
    if (!m_identifierQuote) {
        // A data source that cannot quote answers with a blank.
        m_identifierQuote = std::string(Trim(InfoText(SQL_IDENTIFIER_QUOTE_CHAR)));
    }
    return *m_identifierQuote;
}

IdentifierRules TQoConnection::GetIdentifierRules() const {
    IdentifierRules rules{.Quote = IdentifierQuote()};
    SQLUSMALLINT identifierCase = 0;
    m_environment->Check(m_environment->Api().GetInfo(m_handle.get(), SQL_IDENTIFIER_CASE, &identifierCase,
                                                      sizeof identifierCase, nullptr),
                         m_handle.get());
    rules.Case = identifierCase;
    // Reserved words matter only where names cannot be quoted, so a data source with a quote is
    // spared the question.
    if (rules.Quote.empty()) {
        // A driver that keeps no list of its own may refuse the question, and then has no words beyond those of ODBC.
        try {
            rules.Keywords = InfoText(SQL_KEYWORDS);
        } catch (const Exception&) {
            rules.Keywords.clear();
        }
    }
    return rules;
}

std::string TQoConnection::QuoteIdentifier(std::string_view name) const {
    const std::string& quote = IdentifierQuote();
    return Enclosed(name, quote, quote);
}

std::string TQoConnection::InfoText(SQLUSMALLINT type) const {
    CheckActive();
    // Some drivers give the length of what they wrote, not of the whole answer, so one that fills the buffer is asked
    // for again in a larger one.
    std::string answer;
    for (std::size_t size = OdbcBuffer::kSize;; size *= 2) {
        // The zeros end the text even if the driver writes no terminator into a partly filled
        // buffer.
        answer.assign(size, '\0');
        SQLSMALLINT length = 0;
        m_environment->Check(
            m_environment->Api().GetInfo(m_handle.get(), type, answer.data(), ShortLength(answer), &length),
            m_handle.get());
        const std::size_t written = std::strlen(answer.c_str());
        // Both the text and the reported length must leave room. With a size of 256, a text of 255
        // characters fails as 256 < 256 is false, and passes at 512. Beyond 32767 the size given
        // to the driver can grow no more, so that answer is taken as it is.
        if ((written + 1 < size && length < ShortLength(answer)) || size > std::numeric_limits<SQLSMALLINT>::max()) {
            answer.resize(written);
            return answer;
        }
    }
}

void TQoConnection::CheckActive() const {
    if (!Active()) {
        throw EInvalidOperation("Not connected to the data source");
    }
}

}  // namespace lingotrove
