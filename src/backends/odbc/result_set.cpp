/*
 * Runs statements and reads their rows through ODBC handles that are released by their owners.
 * Each way of running a query ends by describing its columns, and `Fetch` must then move to a row
 * before a column can give a value. Failures surface as exceptions carrying the driver's message.
 */
#include "backends/odbc/result_set.h"

#include <algorithm>
#include <utility>

#include "platform/base/lists.h"

namespace lingotrove {

TQoStatement::TQoStatement(std::shared_ptr<const TQoEnvironment> environment, std::shared_ptr<void> connection)
    : m_environment(std::move(environment)), m_connection(std::move(connection)) {
    // There is no statement handle yet, so the error is asked of the connection.
    m_environment->Check(Api().AllocStmt(m_connection.get(), &m_handle), m_connection.get());
}

TQoStatement::~TQoStatement() {
    // This runs before `m_connection` is released, so the statement goes while its connection
    // still exists.
    Api().FreeStmt(m_handle, SQL_DROP);
}

TQoColumn::TQoColumn(const TQoStatement& statement, int index)
    : m_statement(&statement), m_number(static_cast<SQLUSMALLINT>(index + 1)) {
    OdbcBuffer name;
    SQLSMALLINT length = 0;
    SQLSMALLINT type = 0;
    SQLULEN precision = 0;
    SQLSMALLINT scale = 0;
    SQLSMALLINT nullable = 0;
    statement.Check(statement.Api().DescribeCol(statement.Handle(), m_number, name.Data(), OdbcBuffer::kSize, &length,
                                                &type, &precision, &scale, &nullable));
    m_name = name.Text();
}

int TQoColumn::AsInteger() {
    SQLINTEGER value = 0;
    GetData(SQL_C_SLONG, &value, sizeof value);
    return m_isNull ? 0 : value;
}

std::string TQoColumn::AsString() {
    std::string text;
    for (bool more = true; more;) {
        OdbcBuffer piece;
        // A value of 600 characters arrives as 255, 255 and 90, since each piece gives up one byte
        // to the NUL. The driver reports 600, 345 and 90 as the length still to come, and the last
        // is below the buffer's size, which ends the loop.
        more = GetData(SQL_C_CHAR, piece.Data(), OdbcBuffer::kSize);
        text += m_isNull ? std::string() : piece.Text();
    }
    return text;
}

bool TQoColumn::GetData(SQLSMALLINT type, void* buffer, SQLLEN size) {
    SQLLEN length = 0;
    const SQLRETURN result = m_statement->Api().GetData(m_statement->Handle(), m_number, type, buffer, size, &length);
    // Reading a value again after its end gives SQL_NO_DATA, which is not a success, so it raises.
    m_statement->Check(result);
    m_isNull = length == SQL_NULL_DATA;

    // A warning alone may be about something else than a value cut short.
    return result == SQL_SUCCESS_WITH_INFO && (length == SQL_NO_TOTAL || length >= size);
}

TQoResultSet::TQoResultSet(std::shared_ptr<const TQoEnvironment> environment, std::shared_ptr<void> connection)
    : m_statement(std::make_unique<TQoStatement>(std::move(environment), std::move(connection))) {}

void TQoResultSet::ExecDirect(const std::string& query) {
    m_statement->Check(m_statement->Api().ExecDirect(m_statement->Handle(), AsSqlText(query.c_str()),
                                                     static_cast<SQLINTEGER>(query.size())));
    DescribeColumns();
}

void TQoResultSet::Execute(const std::string& query, std::vector<std::string> parameters) {
    const DriverManager& api = m_statement->Api();
    m_statement->Check(
        api.Prepare(m_statement->Handle(), AsSqlText(query.c_str()), static_cast<SQLINTEGER>(query.size())));

    m_parameters = std::move(parameters);
    // Sized before the first binding, because growing the vector later would move lengths whose
    // addresses the driver already has. Moving the whole result set, as a return by value may,
    // leaves the elements in place.
    m_parameterLengths.resize(m_parameters.size());
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        BindParameter(static_cast<SQLUSMALLINT>(i + 1), m_parameters[i], m_parameterLengths[i]);
    }
    m_statement->Check(api.Execute(m_statement->Handle()));
    DescribeColumns();
}

void TQoResultSet::BindParameter(SQLUSMALLINT number, std::string& value, SQLLEN& length) const {
    length = static_cast<SQLLEN>(value.size());
    const auto bindAs = [&](SQLSMALLINT type) {
        // An empty text is declared with size 1, as a driver may refuse a size of 0, while
        // `length` still says 0.
        return m_statement->Api().BindParameter(m_statement->Handle(), number, SQL_PARAM_INPUT, SQL_C_CHAR, type,
                                                std::max<SQLULEN>(value.size(), 1), 0, value.data(), length, &length);
    };
    // Each driver has its own limit for a VARCHAR, and not all of them can compare the longer type.
    if (!SQL_SUCCEEDED(bindAs(SQL_VARCHAR))) {
        m_statement->Check(bindAs(SQL_LONGVARCHAR));
    }
}

void TQoResultSet::ListTables() {
    m_statement->Check(
        m_statement->Api().Tables(m_statement->Handle(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0));
    DescribeColumns();
}

bool TQoResultSet::Fetch() {
    const SQLRETURN result = m_statement->Api().Fetch(m_statement->Handle());
    // Only the end of the rows gives false; other failures raise.
    if (result == SQL_NO_DATA_FOUND) {
        return false;
    }
    m_statement->Check(result);
    return true;
}

TQoColumn& TQoResultSet::Column(int index) {
    return ItemAt(m_columns, index);
}

void TQoResultSet::DescribeColumns() {
    m_columns.clear();
    SQLSMALLINT count = 0;
    m_statement->Check(m_statement->Api().NumResultCols(m_statement->Handle(), &count));
    for (int index = 0; index < count; ++index) {
        // The statement is on the heap, so the pointer that a column keeps to it survives a move
        // of the result set.
        m_columns.emplace_back(*m_statement, index);
    }
}

}  // namespace lingotrove
