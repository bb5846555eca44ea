/*
 * Builds forms with the container and looks at them from outside: through the COM interfaces,
 * through window messages, and through reference counts. EnumeratedTypes walks the controls as any
 * COM client would and uses TypeNameOf to tell their kinds apart. The tests need real windows
 * except where a form is made windowless.
 */
#include "container/form.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace lingotrove::test {
namespace {

using namespace container;
using testing::ElementsAre;

std::string TypeNameOf(IUnknown* object) {
    ComPtr<ITypeInfo> type;
    Check(Require<IDispatch>(object)->GetTypeInfo(0, 0, type.GetAddressOf()));
    BSTR name = nullptr;
    Check(type->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr));
    return TakeString(name);
}

std::vector<std::string> EnumeratedTypes(const Form& form) {
    ComPtr<IEnumUnknown> objects;
    Check(Require<IOleContainer>(form.Dispatch())->EnumObjects(OLECONTF_EMBEDDINGS, objects.GetAddressOf()));
    std::vector<std::string> types;
    // Next gives S_OK only while it delivers the one object asked for. ReleaseAndGetAddressOf lets
    // go of the previous object before the pointer is overwritten.
    for (ComPtr<IUnknown> object; objects->Next(1, object.ReleaseAndGetAddressOf(), nullptr) == S_OK;) {
        types.push_back(TypeNameOf(object.Get()));
    }
    return types;
}

TEST(Form, ListsItsControlsAndUnloadsAFrameWithWhatItHolds) {
    Form form("frmMain");
    form.AddMenu("mnuFile", "&File");
    Extender& frame = form.Add("Frame", "fraDays");
    // The number in parentheses is split off: Name becomes "lblDay" and Index 2.
    const Value label = form.Add("Label", "lblDay(2)", "Tuesday", {}, &frame);
    form.Add("Gauge", "gauLoad");

    EXPECT_THAT(EnumeratedTypes(form), ElementsAre("_Menu", "_Frame", "_Label", "_Gauge"));
    // Item counts from 0 in the order of adding: menu, frame, label.
    EXPECT_EQ(form.Get("Controls").Get("Item", 2), label);
    EXPECT_EQ(label.Get("Name"), "lblDay");
    EXPECT_EQ(label.Get("Index"), 2);
    EXPECT_EQ(label.Get("Container"), frame);
    EXPECT_EQ(label.Get("Parent"), form);

    form.Unload(frame);
    EXPECT_THAT(EnumeratedTypes(form), ElementsAre("_Menu", "_Gauge"));
    // The label went with its frame. The reference held here keeps the object alive, but its
    // members must fail.
    EXPECT_THROW(label.Get("Caption"), ComError);
}

TEST(Form, ShowsItsPropertiesInRealWindows) {
    Form form("frmMain");
    Extender& frame = form.Add("Frame", "fraOrder", "", {10, 20, 200, 100});
    Extender& list = form.Add("ListBox", "lstItems", "", {5, 15}, &frame);
    list.Call("AddItem", "Tea");
    list.Put("ListIndex", 0);
    Menu& item = form.AddMenu("mnuExit", "Exit", &form.AddMenu("mnuFile", "File"));

    // The windows exist by now, so these changes have to reach them. The Cyrillic texts would be
    // lost in a conversion to most ANSI code pages.
    list.Put("List", 0, "Чай");
    frame.Put("Left", 50);
    item.Put("Caption", "Выход");

    wchar_t text[20]{};
    ::SendMessageW(list.Window(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Чай");
    // Replacing the text of the selected item must not lose the selection.
    EXPECT_EQ(list.Get("ListIndex"), 0);
    ::GetMenuStringW(::GetMenu(form.Window()), item.CommandId(), text, std::size(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, L"Выход");
    POINT origin{};
    ::MapWindowPoints(list.Window(), form.Window(), &origin, 1);
    // The frame was moved from 10 to 50 and the list lies 5 inside it, which makes 55. The point
    // is the corner of the list's client area, so the border is added.
    EXPECT_EQ(origin.x, 55 + ::GetSystemMetrics(SM_CXEDGE));

    // The handler unloads the very item whose click is being handled, which must survive until the
    // handler has returned.
    item.OnClick = [&] { form.Unload(item); };
    ::SendMessageW(form.Window(), WM_COMMAND, item.CommandId(), 0);
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(::GetMenu(form.Window()), 0)), 0);
}

TEST(Form, HoldsThousandsOfControlsAndLetsGoOfThemAll) {
    ComPtr<Extender> object;
    ComPtr<Extender> last;
    {
        // Without windows, so that the number of controls does not meet the system's limit on
        // window handles.
        Form form("frmLarge", "", {.Windowless = true});
        for (int index = 0; index < 10'000; ++index) {
            last = &form.Add("Label", "lblRow(" + std::to_string(index) + ")");
        }
        object = &form.Object();
        EXPECT_EQ(EnumeratedTypes(form).size(), 10'000U);
    }
    // With the form gone, only the pointer held here may be left. A higher count would mean that
    // form and controls keep each other alive.
    EXPECT_EQ(last->References(), 1U);
    EXPECT_EQ(object->References(), 1U);
}

}  // namespace
}  // namespace lingotrove::test
