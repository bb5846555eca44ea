/*
 * Runs TQoODBCDictionary against SQLite data sources, from naming tables to reading translations.
 * The fixture stores names and language while the dictionary is closed; tests then create the
 * tables they need and open it. A bad name, table or language is reported by Open, or, once the
 * dictionary is open, by the setter or the read that meets it. A translation comes from the column
 * of the active language, in a row picked by the text and by whatever context columns the table
 * has. The statements recorded by the source show what was really sent.
 */
#include "backends/odbc/odbc_dictionary.h"

#include "backends/stored.h"
#include "support/raises.h"
#include "support/sqlite_source.h"

namespace lingotrove::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Self = TQoODBCDictionary;

// Declaration order matters: dictionary is built after source and destroyed before it, so the data
// source outlives its user. The constructor only stores settings. No Texts table exists yet, so a
// test must create one or name another before Open can succeed.
class OdbcDictionary : public testing::Test {
protected:
    OdbcDictionary() {
        source.AddLanguages();
        dictionary.SetDataSource(source.Name());
        dictionary.SetTableName("Texts");
        dictionary.SetLanguageTableName("Languages");
        dictionary.SetLanguage(1);
    }

    // Closes first, so that the Open at the end reads the columns of the new table afresh. The
    // arguments are raw SQL for the column list and the rows, and Open uses whatever language and
    // locale settings hold at that moment.
    void OpenWith(const std::string& columns, const std::string& rows) {
        dictionary.Close();
        source.Execute(
            {"DROP TABLE IF EXISTS Texts", "CREATE TABLE Texts (" + columns + ")", "INSERT INTO Texts VALUES " + rows});
        dictionary.Open();
    }

    SqliteSource source = SqliteSource::Traced();
    // The comma expression prepares the ODBC environment before the dictionary is constructed. A
    // call in the constructor body would come too late, since members are built before that body
    // runs.
    TQoODBCDictionary dictionary = (QoInitODBCEnvironment(), TQoODBCDictionary());
};

TEST_F(OdbcDictionary, TranslatesFromTheColumnOfTheActiveLanguage) {
    // SQL doubles the apostrophe and takes the backslash literally, so the second key is Don't
    // followed by a blank and one backslash. Its German cell is NULL, to tell a missing
    // translation from a missing row.
    OpenWith("Native, Finnish, German", R"(('Open', 'Avaa', 'Auf'), ('Don''t \', 'Ei', NULL))");
    EXPECT_TRUE(dictionary.ContextType.IsEmpty());
    EXPECT_EQ(dictionary.GetLanguages().at(2).EnglishName, "German");
    EXPECT_EQ(dictionary.LocaleCount(), 0);

    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
    EXPECT_EQ(dictionary.Translate(R"(Don't \)"), "Ei");
    // Without context columns the form and component play no part, and the row is found by its
    // text alone.
    EXPECT_TRUE(dictionary.DoesContextTranslationExist("Open", "Main", "Door"));
    // Pasted between quotes into a condition, this text would make it Native = '' OR ''='', which
    // is true for each row. The answer false shows that it is compared as a plain value.
    EXPECT_FALSE(dictionary.DoesTranslationExist("' OR ''='"));

    dictionary.SetLanguage(2);
    EXPECT_EQ(dictionary.Translate("Open"), "Auf");
    // Existence asks for a row with the native text, so the NULL in its German cell does not
    // matter.
    EXPECT_TRUE(dictionary.DoesTranslationExist(R"(Don't \)"));

    dictionary.Close();
    EXPECT_THROW(dictionary.DoesTranslationExist("Open"), EInvalidOperation);
}

TEST_F(OdbcDictionary, QueriesTheContextColumnsThatTheTableHas) {
    OpenWith("Native, Form, Component, Finnish, German",
             "('Open', 'Main', 'File', 'Avaa', ''), ('Open', 'Main', 'Door', 'Auki', '')");
    // Five columns less three languages leave two for context, hence qoccFull, and a row must then
    // match in both. Door gives Auki although the File row stands first.
    EXPECT_EQ(dictionary.GetContextCode(), qoccFull);
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Door"), "Auki");
    EXPECT_FALSE(dictionary.DoesContextTranslationExist("Open", "Other", "Door"));
    // Language 0 is the native text, so even a row that has a Finnish word for this place answers
    // Open.
    dictionary.SetLanguage(0);
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Door"), "Open");

    dictionary.SetLanguage(1);
    // A lone context column may hold either forms or components, and its name decides which
    // argument is looked up in it: Main for a form, Door for a component. The word is recognised
    // in lower case and inside a longer name too.
    for (const auto& [column, expected] :
         {std::pair{"Form", "by form"}, {"component", "by component"}, {R"([The "form"])", "by form"}}) {
        OpenWith(std::string("Native, ") + column + ", Finnish, German",
                 "('Open', '', 'plain', ''), ('Open', 'Main', 'by form', ''), ('Open', 'Door', 'by component', '')");
        // qoccForm stands for one context column of either kind, so the code alone does not tell
        // which.
        EXPECT_EQ(dictionary.GetContextCode(), qoccForm);
        EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Door"), expected) << column;
    }
}

TEST_F(OdbcDictionary, AnswersATextOutOfItsOwnPlaceWithItsRowForEverywhere) {
    // A row for everywhere has its context columns empty or NULL, all of them. The lblD row is a
    // near miss, with an empty form but a component, and must not answer for other places. Rows
    // with a context come before the right one, so merely taking the first Delivery would fail.
    const std::pair<const char*, const char*> tables[] = {
        {"Native, Form, Component, Finnish, German",
         "('Delivery', 'frmOther', 'lblB', 'B-Toimitus', 'B-Lieferung'), ('Delivery', '', 'lblD', 'D', 'D'), "
         "('Delivery', NULL, '', 'Toimitus', 'Lieferung'), ('Open', 'Main', 'Door', 'Auki', 'Auf'), "
         "('Open', 'Main', 'File', 'Avaa', 'Offnen')"},
        {"Native, Form, Finnish, German",
         "('Delivery', 'frmOther', 'B-Toimitus', 'B-Lieferung'), ('Delivery', NULL, 'Toimitus', 'Lieferung'), "
         "('Open', 'Main', 'Auki', 'Auf'), ('Open', 'Other', 'Avaa', 'Offnen')"},
    };
    for (const auto& [columns, rows] : tables) {
        // The round before ends in language 0, so German has to be chosen again.
        dictionary.SetLanguage(2);
        OpenWith(columns, rows);
        EXPECT_EQ(dictionary.Translate("Delivery"), "Lieferung") << columns;
        EXPECT_EQ(dictionary.TranslateContext("Delivery", "frmOrder", "fraDelivery"), "Lieferung") << columns;
        EXPECT_EQ(dictionary.TranslateContext("Delivery", "frmOther", "lblB"), "B-Lieferung") << columns;
        // Open has no row for everywhere, so its first row answers: the one for Door in the first
        // table, the one for Main in the second.
        EXPECT_EQ(dictionary.Translate("Open"), "Auf") << "the first row, as before";
        dictionary.SetLanguage(1);
        EXPECT_EQ(dictionary.Translate("Delivery"), "Toimitus") << columns;
        dictionary.SetLanguage(0);
        EXPECT_EQ(dictionary.Translate("Delivery"), "Delivery") << columns;
    }
}

TEST_F(OdbcDictionary, ReadsCustomLocalesAndRefusesTablesThatAreTooNarrow) {
    std::string columns = "7, 3, NULL, 'Custom German'";
    // The string starts with four columns, and 4 to 69 add 66 more, which makes 70. Locales
    // appends a 71st, the 0 or 1 that IsCustom is read from, while Narrow stops at 70.
    for (int column = 4; column < 70; ++column) {
        columns += ", NULL";
    }
    source.Execute({"CREATE VIEW Narrow AS SELECT " + columns,
                    "CREATE VIEW Locales AS SELECT " + columns + ", 0 UNION ALL SELECT " + columns + ", 1",
                    "CREATE VIEW FewLanguageColumns AS"
                    " SELECT EnglishName, NativeName, PrimaryId, AllSubs, DefaultSub FROM Languages"});
    dictionary.SetLocaleTableName("Locales");
    OpenWith("Native, Finnish, German", "('Open', 'Avaa', 'Auf')");
    EXPECT_EQ(dictionary.LocaleCount(), 2);
    EXPECT_EQ(dictionary.GetLocale(1)->EnglishLanguageName, "Custom German");
    EXPECT_TRUE(dictionary.GetLocale(1)->IsCustom);
    EXPECT_FALSE(dictionary.GetLocale(0)->IsCustom);

    // Both setters accept their views although the dictionary is open; EListError comes only when
    // the rows are read. Narrow is a single column short, and FewLanguageColumns has just five.
    dictionary.SetLocaleTableName("Narrow");
    EXPECT_THROW(dictionary.GetLocale(0), EListError);
    dictionary.SetLanguageTableName("FewLanguageColumns");
    EXPECT_THROW(dictionary.GetLanguages(), EListError);
}

TEST_F(OdbcDictionary, ReportsTheDriversMessageAndOpensOnceThatIsMended) {
    EXPECT_RAISES(dictionary.Open(), Exception, HasSubstr("no such table: Texts"));
    EXPECT_FALSE(dictionary.IsOpen());

    // The same object opens once the table exists, with no setting changed. Open does not miss a
    // column called Native; that shows only when Translate names it in a query.
    source.Execute({"CREATE TABLE Texts (English, Finnish, German)"});
    dictionary.Open();
    EXPECT_RAISES(dictionary.Translate("Open"), Exception, HasSubstr("no such column: Native"));
}

TEST_F(OdbcDictionary, ConnectsAfreshAfterAFailedOpenAndPutsBackWhatThatOpenRead) {
    // Of the two sources only this one has a table called words, so Auki proves that the
    // dictionary reads from the new source and not through a connection left over from the failed
    // Open.
    const SqliteSource second;
    second.AddLanguages();
    second.Execute(
        {"CREATE TABLE words (Native, Finnish, German)", "INSERT INTO words VALUES ('Open', 'Auki', 'Auf')"});
    source.Execute({"CREATE TABLE Texts (Native, Form, Component, Finnish, German)"});
    // The last fails once the context columns have been read.
    for (const auto& [table, language, fault] : {
             // The rounds fail at different points: at the check of the name, at the missing
             // table, and at the language index, as three languages have the indexes 0 to 2.
             std::tuple{"words;", 1, "TableName \"words;\" is not a table name"},
             {"words", 1, "no such table: words"},
             {"Texts", 3, "Language index 3 is out of range"},
         }) {
        dictionary.SetDataSource(source.Name());
        dictionary.SetTableName(table);
        dictionary.SetLanguage(language);
        EXPECT_RAISES(dictionary.Open(), Exception, HasSubstr(fault));
        // Texts has two context columns, so anything kept from the failed Open would show here,
        // and would be wrong for words, which has none.
        EXPECT_TRUE(dictionary.ContextType.IsEmpty()) << table;

        dictionary.SetDataSource(second.Name());
        dictionary.SetTableName("words");
        dictionary.SetLanguage(1);
        dictionary.Open();
        EXPECT_EQ(dictionary.Translate("Open"), "Auki") << table;
        dictionary.Close();
    }
}

TEST_F(OdbcDictionary, ReadsATableNamedWhileOpenByItsOwnColumnsOrRefusesIt) {
    source.Execute({
        "CREATE TABLE NoContext (Native, Finnish, German)",
        "INSERT INTO NoContext VALUES ('Hello', 'Hei', 'Hallo')",
        "CREATE TABLE FormContext (Native, Form, Finnish, German)",
        "INSERT INTO FormContext VALUES ('Hello', '', 'Hei', 'Hallo'), ('Hello', 'Main', 'Hei Main', 'Hallo Main')",
        "CREATE TABLE FullContext (Native, Form, Component, Finnish, German)",
        "INSERT INTO FullContext VALUES ('Hello', '', '', 'Hei', 'Hallo'),"
        " ('Hello', 'Main', 'Label1', 'Hei Label1', 'Hallo Label1')",
        "CREATE VIEW TwoLanguages AS SELECT * FROM Languages LIMIT 2",
    });
    dictionary.SetTableName("FormContext");
    dictionary.Open();
    // A table named while the dictionary is open is examined at once: 5, 3 and 4 columns less
    // three languages leave 2, 0 and 1 for context. FormContext has to come last, because the
    // checks after this loop start from it.
    for (const auto& [table, code, inPlace] : {
             std::tuple{"FullContext", qoccFull, "Hei Label1"},
             {"NoContext", qoccFlat, "Hei"},
             {"FormContext", qoccForm, "Hei Main"},
         }) {
        dictionary.SetTableName(table);
        EXPECT_EQ(dictionary.GetContextCode(), code) << table;
        EXPECT_EQ(dictionary.Translate("Hello"), "Hei") << table;
        EXPECT_EQ(dictionary.TranslateContext("Hello", "Main", "Label1"), inPlace) << table;
    }

    // A setter that throws must leave the names, the context code and the answers as they were, so
    // each round expects the same FormContext state.
    for (const auto& [set, table, fault] : {
             std::tuple{&Self::SetTableName, "Missing", "no such table: Missing"},
             {&Self::SetTableName, "NoContext;", "TableName \"NoContext;\" is not a table name"},
             {&Self::SetLanguageTableName, "Missing", "no such table: Missing"},
             {&Self::SetLocaleTableName, "Missing", "no such table: Missing"},
         }) {
        EXPECT_RAISES((dictionary.*set)(table), Exception, HasSubstr(fault));
        EXPECT_EQ(std::tuple(dictionary.TableName(), dictionary.LanguageTableName(), dictionary.LocaleTableName()),
                  std::tuple("FormContext", "Languages", ""));
        EXPECT_EQ(dictionary.GetContextCode(), qoccForm);
        EXPECT_EQ(dictionary.TranslateContext("Hello", "Main", "Label1"), "Hei Main");
    }

    // The columns are counted against the languages, so a language table named anew counts them again.
    dictionary.SetLanguageTableName("TwoLanguages");
    // FormContext has four columns. Three languages left one of them for context; two languages
    // leave two, so the unchanged table now counts as qoccFull.
    EXPECT_EQ(dictionary.GetContextCode(), qoccFull);
}

TEST_F(OdbcDictionary, ReadsTablesNamedPlainlyQualifiedOrEnclosed) {
    source.Execute({R"(CREATE TABLE "Old Texts" (Native, Finnish, German))",
                    R"(INSERT INTO "Old Texts" VALUES ('Open', 'Avaa', 'Auf'))",
                    R"(CREATE VIEW "Say ""Hi""" AS SELECT * FROM Languages)"});
    // Within double quotes a quote is doubled, while within brackets it stands as it is, so both
    // spellings of Say "Hi" name one view. Blanks and tabs around a name are accepted.
    for (const auto& [texts, languages] : {
             std::pair{R"("Old Texts")", "main.Languages"},
             {"[Old Texts]", R"("Say ""Hi""")"},
             {R"(main."Old Texts")", "[Say \"Hi\"]"},
             {" main.[Old Texts]\t", " Languages "},
         }) {
        // On an open dictionary each setter would read its table straight away. Closed, it takes
        // both names first and uses them together at Open.
        dictionary.Close();
        dictionary.SetTableName(texts);
        dictionary.SetLanguageTableName(languages);
        dictionary.Open();
        EXPECT_EQ(dictionary.Translate("Open"), "Avaa") << texts;
        EXPECT_EQ(dictionary.GetLanguages().size(), 3) << languages;
    }
}

TEST_F(OdbcDictionary, RefusesMoreThanATableNameBeforeItSendsAStatement) {
    source.Execute(
        {"CREATE TABLE Texts (Native, Finnish, German)", "INSERT INTO Texts VALUES ('Open', 'Avaa', 'Auf')"});
    // The count is taken when the lambda is made, so a call returns only the statements recorded
    // after the table was set up.
    const auto sent = [&, before = source.Statements().size()] {
        std::vector<std::string> statements = source.Statements();
        statements.erase(statements.begin(), statements.begin() + static_cast<std::ptrdiff_t>(before));
        return statements;
    };
    for (const auto& [property, set, value, reason] : {
             std::tuple{"TableName", &Self::SetTableName, "Texts; DROP TABLE Languages",
                        R"(text follows the name ("; DROP TABLE Languages"))"},
             {"LanguageTableName", &Self::SetLanguageTableName, "Languages -- the native one first",
              R"(text follows the name (" -- the native one first"))"},
             {"LocaleTableName", &Self::SetLocaleTableName, "Texts WHERE 1 = 0",
              R"(text follows the name (" WHERE 1 = 0"))"},
             {"TableName", &Self::SetTableName, R"("Texts)", R"(the quote or bracket of ""Texts" is not closed)"},
             {"LanguageTableName", &Self::SetLanguageTableName, R"("{fn user()}")",
              "it holds a brace, which a driver reads as an escape clause"},
             {"TableName", &Self::SetTableName, "[{oj Texts}]",
              "it holds a brace, which a driver reads as an escape clause"},
         }) {
        // Each round starts from valid names, so the fault can come only from the property under
        // test. As the dictionary is closed, the setter takes the bad value without complaint and
        // Open reports it.
        dictionary.Close();
        dictionary.SetTableName("Texts");
        dictionary.SetLanguageTableName("Languages");
        dictionary.SetLocaleTableName("");
        (dictionary.*set)(value);
        EXPECT_RAISES(dictionary.Open(), Exception,
                      std::string(property) + " \"" + value + "\" is not a table name: " + reason);
        EXPECT_FALSE(dictionary.IsOpen());
    }
    // Only the locales may be left out.
    for (const auto& [property, set] :
         {std::pair{"TableName", &Self::SetTableName}, {"LanguageTableName", &Self::SetLanguageTableName}}) {
        dictionary.SetTableName("Texts");
        dictionary.SetLanguageTableName("Languages");
        (dictionary.*set)(" ");
        // A name of blanks alone counts as empty.
        EXPECT_RAISES(dictionary.Open(), Exception, std::string(property) + " is empty, and it must name a table");
    }
    // Spans all the refusals above: a fault in the language or locale name is also found before
    // the first statement, not after Texts has been queried.
    EXPECT_THAT(sent(), IsEmpty());

    dictionary.SetTableName("Texts");
    dictionary.SetLanguageTableName("Languages");
    dictionary.Open();
    // Finding a statement here also shows that the recording works, which the empty list above
    // could not tell.
    EXPECT_THAT(sent(), Contains("SELECT * FROM Texts"));
    // With the dictionary open, the setter itself throws, and the old name stays in use.
    EXPECT_RAISES(dictionary.SetTableName("Texts WHERE Native = 'Open' OR Native = ?"), Exception,
                  R"(TableName "Texts WHERE Native = 'Open' OR Native = ?" is not a table name: text follows the name)"
                  R"( (" WHERE Native = 'Open' OR Native = ?"))");
    EXPECT_EQ(dictionary.TableName(), "Texts");
    EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
    // The search is case sensitive but matches inside words, so a statement with ORDER BY would
    // fail it too.
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("OR"))));
}

using OdbcDictionaryCp932 = OdbcDictionary;

TEST_F(OdbcDictionaryCp932, OpensANameThatReadsAlikeByteByByteAndNoOther) {
    // The second byte of the katakana is ']', so SQLite would read a table "[\x83]" and then a second query. That of
    // the ideograph is '\\', the refusal met most often, which ends a plain name read byte by byte.
    const std::string katakana = "\x83\x5D";
    const std::string ideograph = "\x95\x5C";
    dictionary.CheckLevel = qoclNone;
    for (const auto& [table, refused, second] : {
             std::tuple{katakana, "[" + katakana + " UNION SELECT * FROM [Secret]", "]"},
             {ideograph, ideograph, "\\"},
         }) {
        dictionary.Close();
        source.Execute({"CREATE TABLE \"" + table + "\" (Native, Finnish, German)",
                        "INSERT INTO \"" + table + "\" VALUES ('Open', 'Avaa', 'Auf')"});
        dictionary.SetTableName(refused);
        EXPECT_RAISES(dictionary.Open(), Exception,
                      "TableName \"" + refused + "\" is not a table name: in code page 932 the second byte of \"" +
                          table + "\" is \"" + second +
                          "\", which a data source that reads bytes takes for a character of its own");

        // Between double quotes only a double quote ends the name, so a second byte that equals a
        // bracket or a backslash does no harm. The statement has to carry the name with these
        // quotes.
        dictionary.SetTableName('"' + table + '"');
        dictionary.Open();
        EXPECT_EQ(dictionary.Translate("Open"), "Avaa");
        EXPECT_THAT(source.Statements(), Contains("SELECT * FROM \"" + table + '"'));
    }
}

TEST_F(OdbcDictionary, SavesItsSettingsButNotThePassword) {
    dictionary.SetUserName("ann");
    dictionary.SetPassword("secret");
    // Needs no setup of its own, since the fixture has already prepared the ODBC environment.
    TQoODBCDictionary loaded;
    // The search runs over the saved form itself, so a password written there would be found even
    // if loading ignored it.
    EXPECT_THAT(SaveAndLoad(dictionary, loaded), Not(HasSubstr("secret")));
    EXPECT_EQ(std::tuple(loaded.DataSource(), loaded.UserName(), loaded.TableName(), loaded.LanguageTableName()),
              std::tuple(source.Name(), "ann", "Texts", "Languages"));
}

}  // namespace
}  // namespace lingotrove::test
