#include "backends/odbc/table_name.h"

#include <string>

#include <gtest/gtest.h>

namespace lingotrove::test {
namespace {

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
         "[a/*b*/]"});

    // Another quote, or none: brackets remain.
    ExpectJudged("`", {"`Old Texts`", "`a``b`", "[Old Texts]"}, {R"("Old Texts")"});
    ExpectJudged("", {"Texts", "[Old Texts]"}, {R"("Old Texts")"});
}

TEST(TableNamesCp932, ReadDoubleByteCharactersWhole) {
    // The second byte of this katakana is ']', and that of the ideographic space '@'.
    const std::string katakana = "\x83\x5D";
    const std::string space = "\x81\x40";
    ExpectJudged("\"", {katakana, "[" + katakana + "]", '"' + katakana + space + '"', katakana + "." + katakana},
                 {"[" + katakana, katakana + space + "x"});
}

}  // namespace
}  // namespace lingotrove::test
