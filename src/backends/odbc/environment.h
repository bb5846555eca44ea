#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/odbc/driver_manager.h"

namespace lingotrove {

/// Room for a name, a message or a piece of a value, and the NUL behind it.
class OdbcBuffer {
public:
    static constexpr SQLSMALLINT kSize = 256;

    SQLCHAR* Data() { return AsSqlText(m_bytes.data()); }
    std::string Text() const { return m_bytes.data(); }

private:
    std::array<char, kSize + 1> m_bytes{};
};

struct TQoDataSourceInfo {
    std::string Name;
    std::string Description;
};

/// The driver manager and its environment handle. Connections share it, so it lasts as long as they do.
class TQoEnvironment {
public:
    explicit TQoEnvironment(UniqueLibrary driverManager) : TQoEnvironment(DriverManager(std::move(driverManager))) {}
    /// The same with entry points of which some may stand in for those of the library.
    explicit TQoEnvironment(DriverManager api);
    TQoEnvironment(const TQoEnvironment&) = delete;
    TQoEnvironment& operator=(const TQoEnvironment&) = delete;
    ~TQoEnvironment();

    const DriverManager& Api() const { return m_api; }
    SQLHENV Handle() const { return m_handle; }

    /// As they were when the environment was made, in the driver manager's order.
    const std::vector<TQoDataSourceInfo>& DataSources() const { return m_dataSources; }

    /// Raises the first message that the driver has for these handles, unless the call succeeded.
    void Check(SQLRETURN result, SQLHDBC connection = nullptr, SQLHSTMT statement = nullptr) const;

private:
    void ListDataSources();

    DriverManager m_api;
    SQLHENV m_handle = nullptr;
    std::vector<TQoDataSourceInfo> m_dataSources;
};

/// The process-wide state of ODBC.
struct OdbcState {
    std::shared_ptr<const TQoEnvironment> Environment;
};

/// Makes the process's environment unless it exists. On a machine without ODBC there is none, which is no error.
void QoInitODBCEnvironment();

/// The process's environment, or null.
std::shared_ptr<const TQoEnvironment> QoODBCEnvironment();

}  // namespace lingotrove
