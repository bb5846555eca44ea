#include "backends/odbc/odbc_dictionary.h"

#include "backends/stored.h"
#include "support/raises.h"
#include "support/sqlite_source.h"

namespace lingotrove::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class OdbcDictionary : public testing::Test {
protected:
    OdbcDictionary() {
        source.AddLanguages();
        dictionary.SetDataSource(source.Name());
        dictionary.TableName = "Texts";
        dictionary.LanguageTableName = "Languages";
        dictionary.SetLanguage(1);
    }

    void OpenWith(const std::string& columns, const std::string& rows) {
        dictionary.Close();
        source.Execute(
            {"DROP TABLE IF EXISTS Texts", "CREATE TABLE Texts (" + columns + ")", "INSERT INTO Texts VALUES " + rows});
        dictionary.Open();
    }

    SqliteSource source;
    TQoODBCDictionary dictionary = (QoInitODBCEnvironment(), TQoODBCDictionary());
};

TEST_F(OdbcDictionary, TranslatesFromTheColumnOfTheActiveLanguage) {
    OpenWith("Native, Finnish, German", R"(('Open', 'Avaa', 'Auf'), ('Don''t \', 'Ei', NULL))");
    EXPECT_TRUE(dictionary.ContextType.IsEmpty());
    EXPECT_EQ(dictionary.GetLanguages().at(2).EnglishName, "German");
    EXPECT_EQ(dictionary.LocaleCount(), 0);

    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
    EXPECT_EQ(dictionary.Translate(R"(Don't \)"), "Ei");
    EXPECT_TRUE(dictionary.DoesContextTranslationExist("Open", "Main", "Door"));
    EXPECT_FALSE(dictionary.DoesTranslationExist("' OR ''='"));

    dictionary.SetLanguage(2);
    EXPECT_EQ(dictionary.Translate("Open"), "Auf");
    EXPECT_TRUE(dictionary.DoesTranslationExist(R"(Don't \)"));

    dictionary.Close();
    EXPECT_THROW(dictionary.DoesTranslationExist("Open"), EInvalidOperation);
}

TEST_F(OdbcDictionary, QueriesTheContextColumnsThatTheTableHas) {
    OpenWith("Native, Form, Component, Finnish, German",
             "('Open', 'Main', 'File', 'Avaa', ''), ('Open', 'Main', 'Door', 'Auki', '')");
    EXPECT_EQ(dictionary.GetContextCode(), qoccFull);
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Door"), "Auki");
    EXPECT_FALSE(dictionary.DoesContextTranslationExist("Open", "Other", "Door"));
    dictionary.SetLanguage(0);
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Door"), "Open");

    dictionary.SetLanguage(1);
    for (const auto& [column, expected] :
         {std::pair{"Form", "by form"}, {"component", "by component"}, {R"([The "form"])", "by form"}}) {
        OpenWith(std::string("Native, ") + column + ", Finnish, German",
                 "('Open', '', 'plain', ''), ('Open', 'Main', 'by form', ''), ('Open', 'Door', 'by component', '')");
        EXPECT_EQ(dictionary.GetContextCode(), qoccForm);
        EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Door"), expected) << column;
    }
}

TEST_F(OdbcDictionary, ReadsCustomLocalesAndRefusesTablesThatAreTooNarrow) {
    std::string columns = "7, 3, NULL, 'Custom German'";
    for (int column = 4; column < 70; ++column) {
        columns += ", NULL";
    }
    source.Execute({"CREATE VIEW Narrow AS SELECT " + columns,
                    "CREATE VIEW Locales AS SELECT " + columns + ", 0 UNION ALL SELECT " + columns + ", 1"});
    dictionary.LocaleTableName = "Locales";
    OpenWith("Native, Finnish, German", "('Open', 'Avaa', 'Auf')");
    EXPECT_EQ(dictionary.LocaleCount(), 2);
    EXPECT_EQ(dictionary.GetLocale(1)->EnglishLanguageName, "Custom German");
    EXPECT_TRUE(dictionary.GetLocale(1)->IsCustom);
    EXPECT_FALSE(dictionary.GetLocale(0)->IsCustom);

    dictionary.LocaleTableName = "Narrow";
    EXPECT_THROW(dictionary.GetLocale(0), EListError);
    dictionary.LanguageTableName = "(SELECT EnglishName, NativeName, PrimaryId, AllSubs, DefaultSub FROM Languages)";
    EXPECT_THROW(dictionary.GetLanguages(), EListError);
}

TEST_F(OdbcDictionary, ReportsTheDriversMessageAndOpensOnceThatIsMended) {
    EXPECT_RAISES(dictionary.Open(), Exception, HasSubstr("no such table: Texts"));
    EXPECT_FALSE(dictionary.IsOpen());

    source.Execute({"CREATE TABLE Texts (English, Finnish, German)"});
    dictionary.Open();
    EXPECT_RAISES(dictionary.Translate("Open"), Exception, HasSubstr("no such column: Native"));
}

TEST_F(OdbcDictionary, SavesItsSettingsButNotThePassword) {
    dictionary.SetUserName("ann");
    dictionary.SetPassword("secret");
    TQoODBCDictionary loaded;
    EXPECT_THAT(SaveAndLoad(dictionary, loaded), Not(HasSubstr("secret")));
    EXPECT_EQ(std::tuple(loaded.DataSource(), loaded.UserName(), loaded.TableName, loaded.LanguageTableName),
              std::tuple(source.Name(), "ann", "Texts", "Languages"));
}

}  // namespace
}  // namespace lingotrove::test
