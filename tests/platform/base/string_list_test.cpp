#include "platform/base/string_list.h"

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "support/raises.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

TEST(StringList, StaysSortedAndFollowsItsRuleForDuplicates) {
    TStringList list;
    list.AddObject("pear", 1);
    list.AddObject("Apple", 2);
    list.SetSorted(true);

    EXPECT_EQ(list.Add("fig"), 1);
    EXPECT_EQ(list.Add("APPLE"), 0);
    EXPECT_THAT(list.Lines(), ElementsAre("Apple", "fig", "pear"));
    EXPECT_EQ(list.Object(0), 2);

    list.Duplicates = dupError;
    EXPECT_THROW(list.Add("Fig"), EListError);
    list.Duplicates = dupAccept;
    list.Add("fig");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_THROW(list.Insert(0, "zoo"), EListError);
    EXPECT_RAISES(list.Get(-1), EListError, "List index out of bounds (-1)");
}

TEST(StringList, KeepsNamedValues) {
    TStringList list;
    list.SetValue("Color", "Red");
    list.SetValue("Sum", "a=b");
    list.SetValue("COLOR", "Blue");
    EXPECT_EQ(list.Value("color"), "Blue");
    EXPECT_EQ(list.Value("Sum"), "a=b");

    list.SetValue("Color", "");
    EXPECT_THAT(list.Lines(), ElementsAre("Sum=a=b"));
}

TEST(StringList, ReadsEveryLineEndAndKeepsItsLinesWhenTheFileIsMissing) {
    const TemporaryFolder folder;
    TStringList list;
    list.LoadFromFile(folder.Write("in.txt", "a\r\nb\n\nc\rd"));
    EXPECT_THROW(list.LoadFromFile(folder.PathOf("missing.txt")), EInOutError);

    list.SaveToFile(folder.PathOf("out.txt"));
    EXPECT_EQ(folder.Read("out.txt"), "a\r\nb\r\n\r\nc\r\nd\r\n");
}

TEST(StringList, KeepsItsLinesWhenALineThatItReadsIsRefused) {
    const TemporaryFolder folder;
    TStringList list;
    list.AddObject("pear", 1);
    list.AddObject("fig", 2);
    list.SetSorted(true);
    list.Duplicates = dupError;
    EXPECT_THROW(list.LoadFromFile(folder.Write("in.txt", "apple\r\nplum\r\nApple\r\n")), EListError);
    EXPECT_THAT(list.Lines(), ElementsAre("fig", "pear"));
    EXPECT_EQ(list.Object(list.IndexOf("pear")), 1);
}

}  // namespace
}  // namespace lingotrove::test
