#include "backends/odbc/connection.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "platform/base/process_wide.h"
#include "support/raises.h"
#include "support/sqlite_source.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// A driver without an identifier quote, whose list of reserved words is `Keywords`. Like some drivers it writes no
/// more of it than the room holds, and gives either the whole length or that of what it wrote; or else it refuses.
struct KeywordsDriver {
    enum class Answer { WholeLength, WrittenLength, Refusal };

    static SQLRETURN SQL_API GetInfo(SQLHDBC connection, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT room,
                                     SQLSMALLINT* length) {
        const std::string answer = type == SQL_IDENTIFIER_QUOTE_CHAR ? " " : Keywords;
        if (type != SQL_IDENTIFIER_QUOTE_CHAR && type != SQL_KEYWORDS) {
            return Real(connection, type, value, room, length);
        }
        if (type == SQL_KEYWORDS && Kind == Answer::Refusal) {
            return SQL_ERROR;
        }
        const std::size_t written = std::min<std::size_t>(answer.size(), room - 1);
        std::memcpy(value, answer.data(), written);
        static_cast<char*>(value)[written] = '\0';
        *length = static_cast<SQLSMALLINT>(Kind == Answer::WrittenLength ? written : answer.size());
        return written < answer.size() ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    }

    static inline decltype(&::SQLGetInfo) Real = nullptr;
    static inline std::string Keywords;
    static inline Answer Kind = Answer::WholeLength;
};

TEST(Odbc, SaysWhyItCannotBeUsed) {
    EXPECT_RAISES(TQoConnection(), Exception, "ODBC is not available. Maybe ODBC32.DLL library is missing?");
    EXPECT_RAISES(TQoEnvironment(LoadSystemLibrary("VERSION.DLL")), Exception, "SQLAllocEnv function not found");
}

TEST(Odbc, ListsDataSourcesAndTablesAndConnectsAfterAFailure) {
    const SqliteSource source;
    source.AddLanguages();
    QoInitODBCEnvironment();
    EXPECT_THAT(QoODBCEnvironment()->DataSources(), ElementsAre(Field(&TQoDataSourceInfo::Name, source.Name())));

    TQoConnection connection;
    connection.DataSource = "Nowhere";
    EXPECT_RAISES(connection.Open(), Exception, HasSubstr("Data source name not found"));
    EXPECT_THROW(connection.GetTables(), EInvalidOperation);

    connection.DataSource = source.Name();
    connection.Open();
    TQoResultSet tables = connection.GetTables();
    connection.Close();
    ASSERT_TRUE(tables.Fetch());
    EXPECT_EQ(tables.Column(2).AsString(), "Languages");
    EXPECT_EQ(tables.Column(3).AsString(), "TABLE");
    EXPECT_FALSE(tables.Fetch());
}

TEST(Odbc, ReadsADriversAnswerOfAnyLengthAndTakesARefusedListOfWordsForNone) {
    const SqliteSource source;
    DriverManager api(LoadSystemLibrary("ODBC32.DLL"));
    KeywordsDriver::Real = std::exchange(api.GetInfo, &KeywordsDriver::GetInfo);
    ProcessWide<OdbcState>::Get().Environment = std::make_shared<const TQoEnvironment>(std::move(api));

    using enum KeywordsDriver::Answer;
    for (const auto kind : {WholeLength, WrittenLength}) {
        for (const std::size_t length : {0, 10, 255, 256, 257, 600, 5000}) {
            KeywordsDriver::Kind = kind;
            KeywordsDriver::Keywords.clear();
            for (int word = 0; KeywordsDriver::Keywords.size() < length; ++word) {
                KeywordsDriver::Keywords += (word > 0 ? "," : "") + std::string("W") + std::to_string(word);
            }
            KeywordsDriver::Keywords.resize(length);
            TQoConnection connection;
            connection.DataSource = source.Name();
            connection.Open();
            const IdentifierRules rules = connection.GetIdentifierRules();
            EXPECT_EQ(rules.Quote, "");
            EXPECT_EQ(rules.Keywords, KeywordsDriver::Keywords) << length;
        }
    }

    KeywordsDriver::Kind = Refusal;
    TQoConnection connection;
    connection.DataSource = source.Name();
    connection.Open();
    EXPECT_EQ(connection.GetIdentifierRules().Keywords, "");
}

TEST(Odbc, ReadsValuesOfAnyLengthAndNulls) {
    const SqliteSource source;
    QoInitODBCEnvironment();
    TQoConnection connection;
    connection.DataSource = source.Name();
    connection.Open();

    for (const std::size_t length : {0, 255, 256, 510, 600}) {
        std::string text;
        while (text.size() < length) {
            text += static_cast<char>('a' + text.size() % 26);
        }
        TQoResultSet rows = connection.NewResultSet();
        rows.Execute("SELECT ?, NULL, NULL, -7", {text});
        ASSERT_TRUE(rows.Fetch());
        EXPECT_EQ(rows.Column(0).AsString(), text);
        EXPECT_FALSE(rows.Column(0).IsNull());
        EXPECT_EQ(rows.Column(1).AsString(), "");
        EXPECT_TRUE(rows.Column(1).IsNull());
        EXPECT_EQ(rows.Column(2).AsInteger(), 0);
        EXPECT_EQ(rows.Column(3).AsInteger(), -7);
        EXPECT_THROW(rows.Column(4), EListError);
    }
}

}  // namespace
}  // namespace lingotrove::test
