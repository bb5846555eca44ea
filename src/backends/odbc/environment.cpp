/*
 * Sets up ODBC for the process and turns its failed calls into exceptions. The environment is made
 * once, lists the data sources while it is constructed, and is then shared through a pointer that
 * stays null where the library cannot be loaded.
 */
#include "backends/odbc/environment.h"

#include <utility>

#include "platform/base/process_wide.h"

namespace lingotrove {

TQoEnvironment::TQoEnvironment(DriverManager api) : m_api(std::move(api)) {
    if (!SQL_SUCCEEDED(m_api.AllocEnv(&m_handle))) {
        throw Exception("Could not allocate the ODBC environment");
    }
    ListDataSources();
}

TQoEnvironment::~TQoEnvironment() {
    // The body of a destructor runs before the members go, so the library is still loaded here.
    m_api.FreeEnv(m_handle);
}

void TQoEnvironment::ListDataSources() {
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        OdbcBuffer name;
        OdbcBuffer description;
        SQLSMALLINT length = 0;
        // The first result other than SQL_SUCCESS ends the list without raising, and the entries
        // read so far stay.
        if (m_api.DataSources(m_handle, direction, name.Data(), OdbcBuffer::kSize, &length, description.Data(),
                              OdbcBuffer::kSize, &length) != SQL_SUCCESS) {
            return;
        }
        m_dataSources.push_back({name.Text(), description.Text()});
    }
}

void TQoEnvironment::Check(SQLRETURN result, SQLHDBC connection, SQLHSTMT statement) const {
    if (SQL_SUCCEEDED(result)) {
        return;
    }
    OdbcBuffer state;
    OdbcBuffer message;
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    m_api.Error(m_handle, connection, statement, state.Data(), &nativeError, message.Data(), OdbcBuffer::kSize,
                &length);
    // The buffer starts zeroed, so without a message from the driver the text is empty and the
    // result code is reported instead.
    const std::string text = message.Text();
    throw Exception(text.empty() ? "ODBC call failed (" + std::to_string(result) + ")" : text);
}

void QoInitODBCEnvironment() {
    auto& environment = ProcessWide<OdbcState>::Get().Environment;
    if (environment) {
        return;
    }
    if (UniqueLibrary library = LoadSystemLibrary("ODBC32.DLL")) {
        environment = std::make_shared<TQoEnvironment>(std::move(library));
    }
}

std::shared_ptr<const TQoEnvironment> QoODBCEnvironment() {
    return ProcessWide<OdbcState>::Get().Environment;
}

}  // namespace lingotrove
