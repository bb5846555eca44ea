#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/odbc/environment.h"

namespace lingotrove {

/// A statement handle, which keeps its connection open.
class TQoStatement {
public:
    TQoStatement(std::shared_ptr<const TQoEnvironment> environment, std::shared_ptr<void> connection);
    TQoStatement(const TQoStatement&) = delete;
    TQoStatement& operator=(const TQoStatement&) = delete;
    ~TQoStatement();

    const DriverManager& Api() const { return m_environment->Api(); }
    SQLHSTMT Handle() const { return m_handle; }

    /// Raises the driver's message unless a call on this statement succeeded.
    void Check(SQLRETURN result) const { m_environment->Check(result, m_connection.get(), m_handle); }

private:
    std::shared_ptr<const TQoEnvironment> m_environment;
    std::shared_ptr<void> m_connection;
    SQLHSTMT m_handle = nullptr;
};

/// One column of a result. Many drivers give the values of a row only once, and only from left to right.
class TQoColumn {
public:
    TQoColumn(const TQoStatement& statement, int index);

    const std::string& Name() const { return m_name; }

    /// The value in the current row. NULL reads as 0 or the empty text.
    int AsInteger();
    std::string AsString();

    /// Whether the value last read was NULL.
    bool IsNull() const { return m_isNull; }

private:
    /// Tells whether the driver has more of the value.
    bool GetData(SQLSMALLINT type, void* buffer, SQLLEN size);

    const TQoStatement* m_statement;
    SQLUSMALLINT m_number;
    std::string m_name;
    bool m_isNull = false;
};

/// A query and the rows that it gives. `TQoConnection` makes it.
class TQoResultSet {
public:
    TQoResultSet(std::shared_ptr<const TQoEnvironment> environment, std::shared_ptr<void> connection);

    void ExecDirect(const std::string& query);

    /// Runs a query with one "?" for each of the parameters, which reach the data source as values, never as SQL.
    void Execute(const std::string& query, std::vector<std::string> parameters);

    /// Makes the catalogue of the data source's tables the result.
    void ListTables();

    /// Moves to the next row, the first at first, and tells whether there was one.
    bool Fetch();

    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    TQoColumn& Column(int index);

private:
    void BindParameter(SQLUSMALLINT number, std::string& value, SQLLEN& length) const;
    void DescribeColumns();

    /// The driver holds the addresses of these until the statement is freed.
    std::vector<std::string> m_parameters;
    std::vector<SQLLEN> m_parameterLengths;

    std::unique_ptr<TQoStatement> m_statement;
    std::vector<TQoColumn> m_columns;
};

}  // namespace lingotrove
