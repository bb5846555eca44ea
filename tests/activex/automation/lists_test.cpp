/*
 * Drives the two list objects through late binding, as a script host would, and then looks at the
 * contents that the calls left. TStringListDispatch edits a TStringList that the test shares with
 * it, while a TListDispatch keeps its own values and is read back through ValuesOf. The steps
 * inside a test build on one another, so moving one changes the indexes that follow.
 */
#include <gmock/gmock.h>

#include "activex/automation/invoke.h"
#include "activex/automation/late_binding.h"
#include "activex/automation/list_dispatch.h"
#include "activex/automation/string_list_dispatch.h"
#include "platform/base/string_list.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

enum : DISPID { kCount = 1, kSorted = 2, kCapacity = 4, kItem = 7, kAdd = 10, kInsert = 11, kRemove = 12 };
enum : DISPID { kClear = 14, kValues = 16, kExchange = 18, kPack = 19, kSetValue = 22 };

ComPtr<TListDispatch> MakeList(std::vector<int> values = {}) {
    return MakeCom<TListDispatch>("TList", TypeLibraryId{}, IID_NULL, std::move(values));
}

std::vector<int> ValuesOf(IDispatch* list) {
    std::vector<int> values;
    // A count that cannot be read is nullopt, which compares below any index, so the loop then
    // ends at once.
    for (int index = 0; index < DispGet<int>(list, kCount); ++index) {
        values.push_back(DispGet<int>(list, kItem, {index}).value());
    }
    return values;
}

TEST(StringListObject, EditsTheListThatItWraps) {
    const auto strings = std::make_shared<TStringList>();
    const auto list = MakeCom<TStringListDispatch>("TStrings", TypeLibraryId{}, IID_NULL, strings);

    EXPECT_EQ(DispGet<int>(list.Get(), kSetValue, {"Color", "Red"}), 0);
    EXPECT_EQ(DispGet<std::string>(list.Get(), kValues, {"color"}), "Red");
    DispCall(list.Get(), kAdd, {"Zebra"});
    DispInvokePut(list.Get(), kSorted, {true});
    // The list is sorted by now, so "Ant" goes to the front and pushes the Color line to index 1,
    // which the next call removes.
    EXPECT_EQ(DispGet<int>(list.Get(), kAdd, {"Ant"}), 0);
    DispCall(list.Get(), kRemove, {1});
    EXPECT_EQ(DispInvokePut(list.Get(), kCount, {0}), kSetNotPermitted);
    EXPECT_THAT(strings->Lines(), ElementsAre("Ant", "Zebra"));
    EXPECT_EQ(Invoke(*list.Get(), kItem, DISPATCH_PROPERTYGET, {2}).Text(),
              "1000 TStrings: List index out of bounds (2): 7");

    EXPECT_EQ(DispInvokePut(list.Get(), kClear, {0}), S_OK);
    EXPECT_EQ(strings->Count(), 0);

    const auto none = MakeCom<TStringListDispatch>("TStrings", TypeLibraryId{}, IID_NULL, nullptr);
    EXPECT_EQ(Invoke(*none.Get(), kCount, DISPATCH_PROPERTYGET).Text(), "1000 TStrings: List object cannot be NULL: 1");
}

TEST(ListObject, EditsItsValuesWithinItsBounds) {
    const auto list = MakeList({5, 0, 7});

    // {5, 0, 7} loses its zero, becomes {5, 7, 9}, then {9, 7, 5}, and the 7 is found at index 1,
    // which leaves {9, 5}. With two values left, an insertion at 3, an exchange with -1 and a
    // capacity of 1 are refused.
    DispCall(list.Get(), kPack);
    DispCall(list.Get(), kInsert, {2, 9});
    DispCall(list.Get(), kExchange, {0, 2});
    EXPECT_EQ(DispGet<int>(list.Get(), kRemove, {7}), 1);
    EXPECT_EQ(DispCall(list.Get(), kInsert, {3, 1}), DISP_E_EXCEPTION);
    EXPECT_EQ(DispCall(list.Get(), kExchange, {0, -1}), DISP_E_EXCEPTION);
    EXPECT_EQ(DispInvokePut(list.Get(), kCapacity, {1}), DISP_E_EXCEPTION);
    EXPECT_THAT(ValuesOf(list.Get()), ElementsAre(9, 5));
}

TEST(ListObject, HandsOutOnlyItsOwnObjectsAndReleasesThem) {
    auto list = MakeList();
    list->AddObject(MakeList({1, 2}));
    DispCall(list.Get(), kAdd, {0x1234});

    EXPECT_THAT(ValuesOf(DispGetObject(list.Get(), kItem, {0}).Get()), ElementsAre(1, 2));
    EXPECT_EQ(Invoke(*list.Get(), kItem, DISPATCH_PROPERTYGET, {1}).Result.vt, VT_I4);

    // The inner list was handed over as a temporary, so the outer one must let it go here for the
    // lock to be free.
    list.Reset();
    EXPECT_FALSE(ModuleLock::AnyHeld());
}

}  // namespace
}  // namespace lingotrove::test
