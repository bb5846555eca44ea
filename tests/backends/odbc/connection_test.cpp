#include "backends/odbc/connection.h"

#include "support/raises.h"
#include "support/sqlite_source.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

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
