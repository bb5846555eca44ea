/*
 * Checks what a property window learns from a control: its pages, the page and text of a property,
 * and the predefined values with the cookies that lead back to them. The lamp supplies the lists,
 * and the bare control shows the empty case. Arrays and strings that the calls return belong to
 * the test, so owning wrappers free them.
 */
#include <gmock/gmock.h>

#include "activex/automation/bstr.h"
#include "activex/control/lamp.h"
#include "activex/server/task_memory.h"

namespace lingotrove::test {
namespace {

using PropertyBrowsing = LampTest;
using testing::ElementsAre;

TEST_F(PropertyBrowsing, NamesEachPageOnceAndKeepsAPropertysFirstPageAndLastText) {
    CAUUID pages{};
    ASSERT_EQ(As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
    const TaskArray<CLSID> block(pages.pElems);
    EXPECT_THAT(std::vector(block.get(), block.get() + pages.cElems), ElementsAre(kLabelPage, kOtherPage));

    CLSID page{};
    EXPECT_EQ(As<IPerPropertyBrowsing>()->MapPropertyToPage(kLabel, &page), S_OK);
    EXPECT_EQ(page, kLabelPage);
    // The page still holds kLabelPage from the call before, so this also shows that a failed call
    // clears it.
    EXPECT_EQ(As<IPerPropertyBrowsing>()->MapPropertyToPage(kAsk, &page), E_NOTIMPL);
    EXPECT_EQ(page, GUID_NULL);

    BSTR text = nullptr;
    EXPECT_EQ(As<IPerPropertyBrowsing>()->GetDisplayString(kLabel, &text), S_FALSE);
    ASSERT_EQ(As<IPerPropertyBrowsing>()->GetDisplayString(kWatts, &text), S_OK);
    EXPECT_STREQ(Bstr(text).get(), L"bright");

    m_control = kBareEntry.Create(kBareEntry);
    EXPECT_EQ(As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
    EXPECT_THAT(pages, testing::FieldsAre(0, nullptr));
    // Without pages there is nothing to show, and the verb still succeeds.
    EXPECT_EQ(As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
}

TEST_F(PropertyBrowsing, OffersTextsThatStandForThemselvesOrForNumbers) {
    const auto browsing = As<IPerPropertyBrowsing>();
    CALPOLESTR strings{};
    CADWORD cookies{};
    std::vector<std::string> offered;
    for (const DISPID id : {kLabel, kWatts}) {
        ASSERT_EQ(browsing->GetPredefinedStrings(id, &strings, &cookies), S_OK);
        const TaskArray<LPOLESTR> texts(strings.pElems);
        const TaskArray<DWORD> keys(cookies.pElems);
        // Texts and keys run in parallel: the key at a text's index is the cookie that fetches its
        // value. Each text is a block of its own and is freed apart from the array.
        for (ULONG line = 0; line < strings.cElems; ++line) {
            Variant value;
            ASSERT_EQ(browsing->GetPredefinedValue(id, keys[line], &value), S_OK);
            EXPECT_EQ(value.vt, id == kLabel ? VT_BSTR : VT_I4);
            offered.push_back(ToAnsi(TaskArray<OLECHAR>(texts[line]).get()) + "=" + OleVarToStr(value));
        }
    }
    EXPECT_THAT(offered, ElementsAre("Desk=Desk", "Hall=Hall", "Dim=25", "Bright=100"));

    Variant value;
    // kLabel has two lines, numbered 0 and 1, so 2 is the first cookie past the end. A cookie with
    // its top bit set fails outright instead.
    EXPECT_EQ(browsing->GetPredefinedValue(kLabel, 2, &value), S_FALSE);
    EXPECT_EQ(browsing->GetPredefinedValue(kAsk, 0, &value), S_FALSE);
    EXPECT_EQ(browsing->GetPredefinedValue(kLabel, 0x80000000, &value), E_FAIL);
    EXPECT_EQ(browsing->GetPredefinedStrings(kAsk, &strings, &cookies), E_NOTIMPL);
    // The pointer was left over from the loop, whose array is already freed, so the refusal has to
    // clear it.
    EXPECT_EQ(strings.pElems, nullptr);
    EXPECT_EQ(browsing->GetPredefinedStrings(kBroken, &strings, &cookies), E_POINTER);
}

}  // namespace
}  // namespace lingotrove::test
