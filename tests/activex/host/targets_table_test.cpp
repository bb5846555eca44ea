#include "activex/host/targets_table.h"

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/streams.h"
#include "support/raises.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::MatchesRegex;

std::vector<std::string> EntriesOf(const TOlePropertyManager& table) {
    std::vector<std::string> entries;
    for (const auto& [typeName, paths] : table.Sections()) {
        entries.push_back("=" + typeName);
        for (const PropertyPath& path : paths) {
            entries.push_back(PropertyPathToString(*path));
        }
    }
    return entries;
}

TOlePropertyManager TableOfFile(std::string_view content) {
    const TemporaryFolder folder;
    TOlePropertyManager table;
    table.LoadFromFile(folder.Write("my.dat", content));
    return table;
}

TEST(PropertyPath, IsWrittenAsItReadsBackOrIsNoPath) {
    std::string abyss;
    for (int step = 0; step < 100'000; ++step) {
        abyss += "a.";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"List(0),\tListCount", "List(), ListCount"},
        {"Panels(1).Text", "Panels(1).Text"},
        {"Caption(x),003", "Caption(), 3"},
        {"Tabs.Text,Tabs.Count", "Tabs.Text, Tabs.Count"},
        {"Font.", "Font"},
        {"", "none"},
        {"List,", "none"},
        {"Items.List,(3)", "none"},
        {abyss, "none"},
    };
    for (const auto& [text, written] : cases) {
        const PropertyPath path = ParsePath(text);
        EXPECT_EQ(path ? PropertyPathToString(*path) : "none", written) << text.substr(0, 40);
    }
}

TEST(TargetsTable, ReadsAFileUpToItsFirstLineThatIsNoPath) {
    const TOlePropertyManager table =
        TableOfFile("FORMAT=01.00\r\n# note\r\n\r\n=label\r\n\tCaption \r=LABEL\r\nTag\r\nList,\r\nText\r\n");

    EXPECT_FALSE(table.Failed());
    EXPECT_THAT(EntriesOf(table), ElementsAre("=LABEL", "Caption", "=LABEL", "Tag"));
    EXPECT_EQ(table.Find("Label"), &table.Sections().front());
    EXPECT_THAT(EntriesOf(TableOfFile("FORMAT=01.00\r\n=A\r\nx")), ElementsAre("=A"));
}

TEST(TargetsTable, StaysEmptyAndFailedWhenTheDataIsDamaged) {
    for (const char* content : {"", "FORMAT=01.01\r\n=LABEL\r\nCaption\r\n", "FORMAT=01.00\r\nCaption\r\n=LABEL\r\n"}) {
        const TOlePropertyManager table = TableOfFile(content);
        EXPECT_TRUE(table.Failed() && table.Sections().empty()) << content;
    }
    TMemoryStream cutShort("\x0C\0FORMAT=01.00\x06\0=LABEL\xFF\xFFtext"s);
    TOlePropertyManager table;
    table.LoadFromStream(cutShort);
    EXPECT_TRUE(table.Failed() && table.Sections().empty());
}

TEST(TargetsTable, IsEditedAndStoredInItsRecordForm) {
    TOlePropertyManager table;
    EXPECT_EQ(table.Add("Menu", "List,"), -1);
    EXPECT_EQ(table.Add("Frame", "Caption"), 0);
    EXPECT_EQ(table.Add("LABEL", "Tag"), 0);
    EXPECT_EQ(table.Add("label", "Caption"), 1);
    EXPECT_THROW(table.Delete("LABEL", 2), EListError);
    EXPECT_EQ(table.Delete("LABEL", 0), 1);
    EXPECT_EQ(table.Delete("FRAME", 0), 0);
    EXPECT_EQ(table.Delete("FRAME", 0), -1);

    TMemoryStream record;
    table.SaveToStream(record);
    EXPECT_EQ(record.Bytes(), "\x0C\0FORMAT=01.00\x06\0=LABEL\x07\0Caption"s);

    record.Seek(0);
    TOlePropertyManager loaded;
    loaded.LoadFromStream(record);
    EXPECT_THAT(EntriesOf(loaded), ElementsAre("=LABEL", "Caption"));
}

TEST(TargetsTable, KeepsThePreviousFileAsABackupOrAfterAFailure) {
    const TemporaryFolder folder;
    const std::string file = folder.Write("my.dat", "previous");
    folder.Write("QOTARGET.BAK", "older");
    TOlePropertyManager table;
    table.Add("LABEL", "Caption");

    {
        const TFileStream inUse(file, FileMode::ReadExclusive);
        EXPECT_THROW(table.SaveToFile(file), EInOutError);
    }
    EXPECT_EQ(folder.Read("my.dat"), "previous");

    table.SaveToFile(file);
    EXPECT_EQ(folder.Read("QOTARGET.BAK"), "previous");
    EXPECT_THAT(folder.Read("my.dat"),
                MatchesRegex("FORMAT=01.00\r\n#\r\n# Translation table .*\r\n# Created: \\d.*\r\n"
                             "#\r\n\r\n=LABEL\r\nCaption\r\n\r\n"));
    EXPECT_RAISES(table.SaveToFile(""), Exception, "Trying to save translation table to undefined file");
}

}  // namespace
}  // namespace lingotrove::test
