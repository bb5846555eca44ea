#pragma once

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/handles.h"
#include "platform/base/module.h"

namespace lingotrove {

/// The entry points of the ODBC 2.x driver manager. It is loaded at run time, since not every machine has it.
class DriverManager {
public:
    /// Raises, and unloads the library, when that lacks one of them.
    explicit DriverManager(UniqueLibrary library) : m_library(std::move(library)) {}

private:
    /// Becomes the type of the member that it initialises.
    struct EntryPoint {
        template <typename Function>
        operator Function*() const {  // NOLINT(google-explicit-constructor)
            if (auto* const function = FindEntryPoint<Function*>(Library, Name)) {
                return function;
            }
            throw Exception(std::string(Name) + " function not found");
        }

        HMODULE Library;
        const char* Name;
    };

    EntryPoint QoGetODBCProc(const char* name) const { return {m_library.get(), name}; }

    UniqueLibrary m_library;

public:
    decltype(&::SQLAllocEnv) AllocEnv = QoGetODBCProc("SQLAllocEnv");
    decltype(&::SQLFreeEnv) FreeEnv = QoGetODBCProc("SQLFreeEnv");
    decltype(&::SQLAllocConnect) AllocConnect = QoGetODBCProc("SQLAllocConnect");
    decltype(&::SQLFreeConnect) FreeConnect = QoGetODBCProc("SQLFreeConnect");
    decltype(&::SQLAllocStmt) AllocStmt = QoGetODBCProc("SQLAllocStmt");
    decltype(&::SQLFreeStmt) FreeStmt = QoGetODBCProc("SQLFreeStmt");
    decltype(&::SQLGetInfo) GetInfo = QoGetODBCProc("SQLGetInfo");
    decltype(&::SQLBindCol) BindCol = QoGetODBCProc("SQLBindCol");
    decltype(&::SQLBindParameter) BindParameter = QoGetODBCProc("SQLBindParameter");
    decltype(&::SQLConnect) Connect = QoGetODBCProc("SQLConnect");
    decltype(&::SQLDisconnect) Disconnect = QoGetODBCProc("SQLDisconnect");
    decltype(&::SQLDataSources) DataSources = QoGetODBCProc("SQLDataSources");
    decltype(&::SQLDescribeCol) DescribeCol = QoGetODBCProc("SQLDescribeCol");
    decltype(&::SQLDescribeParam) DescribeParam = QoGetODBCProc("SQLDescribeParam");
    decltype(&::SQLError) Error = QoGetODBCProc("SQLError");
    decltype(&::SQLExecDirect) ExecDirect = QoGetODBCProc("SQLExecDirect");
    decltype(&::SQLExecute) Execute = QoGetODBCProc("SQLExecute");
    decltype(&::SQLExtendedFetch) ExtendedFetch = QoGetODBCProc("SQLExtendedFetch");
    decltype(&::SQLFetch) Fetch = QoGetODBCProc("SQLFetch");
    decltype(&::SQLGetData) GetData = QoGetODBCProc("SQLGetData");
    decltype(&::SQLNumParams) NumParams = QoGetODBCProc("SQLNumParams");
    decltype(&::SQLNumResultCols) NumResultCols = QoGetODBCProc("SQLNumResultCols");
    decltype(&::SQLPrepare) Prepare = QoGetODBCProc("SQLPrepare");
    decltype(&::SQLSetConnectOption) SetConnectOption = QoGetODBCProc("SQLSetConnectOption");
    decltype(&::SQLTables) Tables = QoGetODBCProc("SQLTables");
    decltype(&::SQLTransact) Transact = QoGetODBCProc("SQLTransact");
};

/// ODBC wants its texts as unsigned and changeable, even those that it only reads.
inline SQLCHAR* AsSqlText(const char* text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text));
}

}  // namespace lingotrove
