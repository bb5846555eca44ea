#pragma once

#include <map>
#include <memory>
#include <string>

#include "support/engine/lxd_builder.h"
#include "support/lxtp_server.h"
#include "support/sqlite_source.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {

/// What the dictionaries of a scene read. Each has the languages below, and "Offen" for "Open".
/// The server and the database start when they are first asked for.
class Sources {
public:
    enum Language { kNative, kHebrew, kGerman, kJapanese, kLanguageCount };

    Sources();

    /// The sound contents of "languages.txt", "texts.txt", "locales.txt", "texts.lxd" and "targets.dat".
    static const std::map<std::string, std::string>& Files();
    static LxdDictionary Lxd();
    /// The server's sound replies, by the start of their requests.
    static const std::map<std::string, std::string>& Replies();

    LxtpServer& Server();
    const SqliteSource& Database();

    const TemporaryFolder Folder;

private:
    std::unique_ptr<LxtpServer> m_server;
    std::unique_ptr<SqliteSource> m_database;
};

}  // namespace lingotrove::test
