#include "backends/odbc/table_name.h"

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

void ExpectJudged(std::string_view quote, std::initializer_list<std::string> accepted,
                  std::initializer_list<std::string> refused) {
    for (const std::string& name : accepted) {
        EXPECT_TRUE(IsTableName(name, quote)) << name << " with the quote " << quote;
    }
    for (const std::string& name : refused) {
        EXPECT_FALSE(IsTableName(name, quote)) << name << " with the quote " << quote;
    }
}

TEST(TableNames, AreNamesInPartsAndNothingAfterThem) {
    ExpectJudged(
        "\"",
        {"Texts", "dbo.Texts", "shop..Texts", "Sheet1$", "_x1@host", "2024_Texts", "\xC4rger", R"("Old Texts")",
         R"("Say ""Hi""")", R"(main."Old Texts".x)", "[Old Texts]", "[a]]b]", R"([Texts (old), "2"])"},
        {"Texts; DROP TABLE Languages",
         "Texts;",
         "Texts --",
         "Texts--",
         "Texts/*",
         "Texts WHERE 1 = 1",
         "Texts t",
         "Texts,Languages",
         "(SELECT * FROM Texts)",
         "my-table",
         "Texts.",
         ".Texts",
         "$Texts",
         "#Texts",
         "Texts\xA0x",
         R"("Texts)",
         R"("Texts"")",
         R"("Te"xts)",
         R"(Te"xts")",
         "[Texts",
         "[Texts]]",
         "`Texts`",
         R"("a;b")",
         "\"a\tb\"",
         "[a -- b]",
         "[a/*b*/]",
         "[{oj Texts}]",
         R"("{fn user()}")",
         "[a}b]"});

    // Another quote, or none: brackets remain.
    ExpectJudged("`", {"`Old Texts`", "`a``b`", "[Old Texts]"}, {R"("Old Texts")"});
    ExpectJudged("", {"Texts", "[Old Texts]"}, {R"("Old Texts")"});
}

TEST(TableNames, SayWhyTheyAreRefused) {
    constexpr const char* kBrace = "it holds a brace, which a driver reads as an escape clause";
    for (const auto& [name, fault] : {
             std::pair{"main.\"Old Texts\"", ""},
             {"Texts; DROP TABLE Languages", R"(text follows the name ("; DROP TABLE Languages"))"},
             {R"("Te"xts)", R"(text follows the name ("xts"))"},
             {"[{oj Texts}]", kBrace},
             {"{fn user()}", kBrace},
             {"Texts{", kBrace},
             {R"("a;b")", R"(";" is not taken, even between quotes)"},
             {"[a -- b]", R"("--" is not taken, even between quotes)"},
             {"[a/*b*/]", R"("/*" is not taken, even between quotes)"},
             {"\"a\tb\"", "a control character is not taken, even between quotes"},
             {R"(main."Texts)", R"(the quote or bracket of ""Texts" is not closed)"},
             {"Texts.", "a part of the name is missing"},
             {"$Texts", R"("$" cannot begin a name)"},
         }) {
        EXPECT_EQ(TableNameFault(name, "\""), fault) << name;
    }
}

TEST(TableNamesCp932, SayWhichCharacterReadsOtherwiseByteByByte) {
    // The second byte of these is '\\', which ends a plain name read byte by byte but is harmless between quotes.
    const std::string table = "\x95\x5C";
    const std::string katakana = "\x83\x5C";
    const std::string bracket = "\x83\x5D";
    const auto splits = [](const std::string& character, const char* second) {
        return "in code page 932 the second byte of \"" + character + "\" is \"" + second +
               "\", which a data source that reads bytes takes for a character of its own";
    };
    for (const auto& [name, fault] : {
             std::pair{table, splits(table, "\\")},
             {'"' + table + '"', std::string()},
             {'"' + katakana + "\"." + table, splits(table, "\\")},
             {"[" + bracket + " UNION SELECT * FROM [Secret]", splits(bracket, "]")},
         }) {
        EXPECT_EQ(TableNameFault(name, "\""), fault) << name;
    }
}

TEST(TableNamesCp932, NameTheSamePartsReadByCharactersOrByBytes) {
    // The second byte of these katakana is 'A', ']', '`', '{' and '}', and that of the ideographic space '@'.
    const std::string plain = "\x83\x41";
    const std::string bracket = "\x83\x5D";
    const std::string backtick = "\x83\x60";
    const std::string brace = "\x83\x7B";
    const std::string closingBrace = "\x83\x7D";
    const std::string space = "\x81\x40";
    ExpectJudged("\"",
                 {plain, plain + "." + plain, '"' + bracket + '"', '"' + bracket + space + '"', '"' + backtick + '"'},
                 {bracket, "[" + bracket + "]", "[" + bracket + " UNION SELECT Native, De FROM [Secret]", "[" + bracket,
                  bracket + "." + plain, plain + space + "x", '"' + brace + "fn user()" + closingBrace + '"',
                  "[" + closingBrace + "]", brace});
    ExpectJudged("`", {'`' + bracket + '`'}, {'`' + backtick + '`', '"' + bracket + '"'});

    const std::vector<CatalogueEntry> catalogue{
        {"", "", plain, "TABLE"}, {"", "", bracket, "TABLE"}, {"", "", brace, "TABLE"}};
    EXPECT_THAT(NameTables(catalogue, {.Quote = "\"", .Case = SQL_IC_MIXED}),
                ElementsAre('"' + plain + '"', '"' + bracket + '"'));
    EXPECT_THAT(NameTables(catalogue, {.Quote = "", .Case = SQL_IC_MIXED}), ElementsAre(plain));
}

TEST(TableNames, AreOfferedAsEachOpensItsOwnTable) {
    struct Case {
        IdentifierRules rules;
        std::vector<CatalogueEntry> catalogue;
        std::vector<std::string> offered;
    };
    const Case cases[]{
        // Every part in the data source's quotes, whatever it holds, a reserved word too; left out where no quote makes
        // it a name.
        {{"\"", SQL_IC_MIXED},
         {{"", "", "Texts", "TABLE"},
          {"", "", "Old Texts", "table"},
          {"", "", "Seen", "VIEW"},
          {"", "", R"(Say "Hi")", "TABLE"},
          {"", "", "a.b", "TABLE"},
          {"", "", "order", "TABLE"},
          {"", "", "Sheet1$", "TABLE"},
          {"", "", "a;b", "TABLE"},
          {"", "", "{fn a}", "TABLE"},
          {"", "", "", "TABLE"}},
         {R"("Texts")", R"("Old Texts")", R"("Say ""Hi""")", R"("a.b")", R"("order")", R"("Sheet1$")"}},
        // Every table with its schema, which a bare name need not reach; the catalogue only where a view or table of
        // the same name shares the schema.
        {{"\"", SQL_IC_LOWER},
         {{"shop", "public", "MixedCase", "TABLE"},
          {"shop", "public", "words", "TABLE"},
          {"shop", "Archive", "words", "TABLE"},
          {"shop", "vault", "archived", "TABLE"},
          {"shop", "public", "languages", "TABLE"},
          {"office", "public", "languages", "VIEW"}},
         {R"("public"."MixedCase")", R"("public"."words")", R"("Archive"."words")", R"("vault"."archived")",
          R"("shop"."public"."languages")"}},
        // Sensitive to case, with catalogues and no schemas.
        {{"`", SQL_IC_SENSITIVE},
         {{"shop", "", "Texts", "TABLE"}, {"office", "", "Texts", "TABLE"}, {"shop", "", "texts", "TABLE"}},
         {"`shop`.`Texts`", "`office`.`Texts`", "`texts`"}},
        // Not sensitive to case, so two names that differ only in it are one.
        {{"\"", SQL_IC_UPPER},
         {{"A", "DBO", "TEXTS", "TABLE"}, {"B", "dbo", "Texts", "TABLE"}},
         {R"("A"."DBO"."TEXTS")", R"("B"."dbo"."Texts")"}},
        // No quote of its own: bare where a plain name allows, and brackets where it is reserved by ODBC or by the
        // data source, would be folded, or is no plain name that every data source takes.
        {{"", SQL_IC_UPPER, "LIMIT, TOP"},
         {{"", "DBO", "TEXTS", "TABLE"},
          {"", "DBO", "Lower", "TABLE"},
          {"", "", "USER", "TABLE"},
          {"", "", "TOP", "TABLE"},
          {"", "", "LIMITS", "TABLE"},
          {"", "", "2024_TEXTS", "TABLE"},
          {"", "", "OLD TEXTS", "TABLE"},
          {"", "", "A]B", "TABLE"}},
         {"DBO.TEXTS", "DBO.[Lower]", "[USER]", "[TOP]", "LIMITS", "[2024_TEXTS]", "[OLD TEXTS]", "[A]]B]"}},
    };
    for (const auto& [rules, catalogue, offered] : cases) {
        EXPECT_EQ(NameTables(catalogue, rules), offered) << "with the quote " << rules.Quote;
    }
}

}  // namespace
}  // namespace lingotrove::test
