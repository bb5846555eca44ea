#include "support/sqlite_source.h"

#include <windows.h>

#include <sql.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace lingotrove::test {
namespace {

SQLCHAR* Text(const std::string& text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
}

}  // namespace

SqliteSource::SqliteSource(bool traced) {
    // The driver manager lives outside Wine. It reads this folder, which goes when the program ends.
    const char* const settings = std::getenv("ODBCSYSINI");
    if (!settings) {
        throw std::runtime_error("ODBCSYSINI is not set: run the tests with script/test");
    }
    static int count = 0;
    m_name = "Texts" + std::to_string(++count);

    const std::string folder = std::string("Z:") + settings;
    m_trace = folder + "/trace.log";
    std::ofstream drivers(folder + "/odbcinst.ini", std::ios::binary);
    if (traced) {
        drivers << "[ODBC]\nTrace=Yes\nTraceFile=" << settings << "/trace.log\n";
    }
    drivers << "[SQLite3]\nDriver=libsqlite3odbc.so\n";
    drivers.close();
    std::ofstream(folder + "/odbc.ini", std::ios::binary | std::ios::app)
        << "[" << m_name << "]\nDriver=SQLite3\nSyncPragma=OFF\nDatabase=" << settings << "/" << m_name << ".db\n";
}

void SqliteSource::Execute(std::initializer_list<std::string> statements) const {
    SQLHENV environment = nullptr;
    SQLHDBC connection = nullptr;
    ::SQLAllocEnv(&environment);
    ::SQLAllocConnect(environment, &connection);
    ::SQLConnect(connection, Text(m_name), SQL_NTS, nullptr, 0, nullptr, 0);

    std::string failed;
    for (const std::string& sql : statements) {
        SQLHSTMT statement = nullptr;
        ::SQLAllocStmt(connection, &statement);
        if (const SQLRETURN result = ::SQLExecDirect(statement, Text(sql), SQL_NTS); result < 0) {
            failed += "\n" + sql;
        }
        ::SQLFreeStmt(statement, SQL_DROP);
    }

    ::SQLDisconnect(connection);
    ::SQLFreeConnect(connection);
    ::SQLFreeEnv(environment);
    if (!failed.empty()) {
        throw std::runtime_error("The test's database refused:" + failed);
    }
}

std::vector<std::string> SqliteSource::Statements() const {
    // The driver manager writes each text that it passes on as "SQL = [text][length = n]".
    constexpr std::string_view kStart = "SQL = [";
    constexpr std::string_view kEnd = "][length = ";
    std::vector<std::string> statements;
    std::ifstream trace(m_trace, std::ios::binary);
    for (std::string line; std::getline(trace, line);) {
        const std::size_t start = line.find(kStart);
        const std::size_t end = line.rfind(kEnd);
        if (start != std::string::npos && end != std::string::npos && end > start) {
            statements.push_back(line.substr(start + kStart.size(), end - start - kStart.size()));
        }
    }
    return statements;
}

void SqliteSource::AddLanguages() const {
    Execute({
        "CREATE TABLE Languages (EnglishName TEXT, NativeName TEXT, PrimaryId INTEGER, AllSubs TEXT,"
        " DefaultSub INTEGER, FontName TEXT, FontSize INTEGER, Options INTEGER, Charset INTEGER, CodePage INTEGER,"
        " ISOLanguage TEXT, ISOAllCountries TEXT, ISODefaultCountry TEXT)",
        "INSERT INTO Languages (EnglishName, PrimaryId, CodePage)"
        " VALUES ('Native', 0, 1252), ('Finnish', 11, 1252), ('German', 7, 1252)",
    });
}

}  // namespace lingotrove::test
