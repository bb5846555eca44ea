/*
 * Drives the form controls from both sides: through their own methods and through raw window
 * messages, then checks that object and window agree. Much of it concerns state that has to
 * survive a change, such as replaced lines, a recreated window or a renamed item. Each test starts
 * with a fresh form from the fixture, adds controls to it and usually shows it halfway, so that
 * values set before the window exists are covered as well as later ones.
 */
#include <array>
#include <string>

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/forms/check_list_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/group_box.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/memo.h"
#include "platform/forms/menus.h"
#include "platform/forms/outline.h"
#include "platform/forms/page_control.h"
#include "platform/forms/panel.h"
#include "platform/forms/radio_button.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/tree_view.h"
#include "support/gui.h"
#include "support/pictures.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Widgets() { form.SetClientSize(400, 300); }

    // Sends a message that fills a text structure and returns the text. `info` is a copy, so the
    // caller's structure keeps its null text pointer. The result is read through `info.pszText`
    // and not from `text`, because a common control may point that field at its own storage
    // instead of filling the buffer. The string is built before the local buffer goes away. The
    // buffer has room for 63 characters and the terminator.
    template <typename Info>
    static std::string Ask(TWinControl& control, UINT message, WPARAM index, Info info) {
        std::array<char, 64> text{};
        info.pszText = text.data();
        info.cchTextMax = text.size();
        ::SendMessageA(control.Handle(), message, index, reinterpret_cast<LPARAM>(&info));
        return info.pszText;
    }

    TForm form;
};

TEST_F(Widgets, ListsKeepSelectionAndMarksWhenTheirLinesAreReplaced) {
    auto& list = form.Add<TCheckListBox>({});
    list.SetMultiSelect(true);
    list.Items().SetText("one\ntwo\nthree");
    list.SetChecked(1, true);
    list.SetSelected(0, true);
    form.Show();
    ::SendMessageA(list.Handle(), LB_SETSEL, TRUE, 2);

    // Inside the callback the window must still show the old lines; the new ones reach it when
    // `Update` ends.
    list.Items().Update([&] {
        list.Items().Put(0, "eins");
        list.Items().Insert(0, "null");
        EXPECT_THAT(LinesOf(list.Handle()), ElementsAre("one", "two", "three"));
    });
    list.Items().Put(3, "drei");
    // A new window has no lines, selection or marks of its own, so all of them have to be put back
    // from what the control keeps.
    list.RecreateWnd();

    EXPECT_THAT(LinesOf(list.Handle()), ElementsAre("null", "eins", "two", "drei"));
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(::SendMessageA(list.Handle(), LB_GETSEL, index, 0) > 0, index % 2 == 1) << index;
        EXPECT_EQ(list.Checked(index), index == 2) << index;
    }
    ::SendMessageA(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    // The click at (3, 3) falls on the check box of the first line, which had no mark before.
    EXPECT_TRUE(list.Checked(0));
    EXPECT_RAISES(list.Selected(4), EListError, "List index out of bounds (4)");
}

TEST_F(Widgets, TheChosenLineMovesWithItsTextWithOrWithoutAWindow) {
    // The first round works on a list whose form has not been shown. `Show` at its end means that
    // the second round adds its list to a form that is already visible.
    for (int round = 0; round < 2; ++round) {
        auto& list = form.Add<TListBox>({});
        list.Items().SetText("a\nb\nc");
        list.SetItemIndex(1);
        // The chosen line is "b" at 1. The insertion moves it to 2, deleting "a" moves it back to
        // 1, and deleting "b" itself leaves no choice, which is -1.
        list.Items().Insert(0, "first");
        EXPECT_EQ(list.ItemIndex(), 2);
        list.Items().Delete(1);
        EXPECT_EQ(list.ItemIndex(), 1);
        list.Items().Delete(1);
        EXPECT_EQ(list.ItemIndex(), -1);
        form.Show();
    }
}

TEST_F(Widgets, AComboBoxShowsItsChosenLineOrWhatWasTyped) {
    auto& combo = form.Add<TComboBox>({});
    int changes = 0;
    combo.OnChange = [&](TComponent&) { ++changes; };
    combo.Items().SetText("red\ngreen");
    form.Show();

    // `ChooseLine` also notifies the parent as a user's choice would, and this is the one change
    // counted below; setting the text and the lines from code adds none.
    ChooseLine(combo.Handle(), 1);
    combo.SetText("gruen");
    combo.Items().Update([&] { combo.Items().Put(1, "gruen"); });
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(TextOf(combo.Handle()), "gruen");
    EXPECT_EQ(changes, 1);

    ::SendMessageA(::GetWindow(combo.Handle(), GW_CHILD), EM_SETSEL, 0, -1);
    ::SendMessageA(::GetWindow(combo.Handle(), GW_CHILD), WM_CHAR, 'x', 1);
    // The character sent above replaced the whole text of the edit field inside the combo box.
    // Updating the lines must not overwrite what was typed with a line of the list.
    combo.Items().Update([&] { combo.Items().Put(0, "rot"); });
    EXPECT_EQ(combo.Text(), "x");
    EXPECT_EQ(TextOf(combo.Handle()), "x");
}

TEST_F(Widgets, AMemosLinesAndTextFollowEachOther) {
    auto& memo = form.Add<TMemo>({"", "one\r\ntwo", {}});
    int changes = 0;
    memo.OnChange = [&](TComponent&) { ++changes; };
    form.Show();

    memo.Lines().Update([&] {
        memo.Lines().Put(1, "zwei");
        memo.Lines().Add("drei");
    });
    EXPECT_EQ(TextOf(memo.Handle()), "one\r\nzwei\r\ndrei");
    ::SetWindowTextA(memo.Handle(), "a\r\nb\r\n");
    EXPECT_THAT(memo.Lines().Lines(), ElementsAre("a", "b"));
    memo.Lines().Put(0, "c");
    EXPECT_EQ(memo.Text(), "c\r\nb\r\n");
    EXPECT_EQ(changes, 3);
}

TEST_F(Widgets, AMemoGetsItsWindowWithALongText) {
    std::string text;
    // The length goes past 65,535, the most that a 16-bit count can hold.
    while (text.size() < 70'000) {
        text += "One line of very many in a long text\r\n";
    }
    // Comparing inside `EXPECT_TRUE` keeps both long texts out of a failure message, where
    // `EXPECT_EQ` would print them.
    EXPECT_TRUE(TextOf(form.Add<TMemo>({"", text, {}}).Handle()) == text);
}

TEST_F(Widgets, OneRadioButtonOfAParentIsChecked) {
    auto& first = form.Add<TRadioButton>({"", "First", {0, 0}});
    auto& second = form.Add<TRadioButton>({"", "Second", {0, 20}});
    // This button has the panel as its parent, not the form, so it belongs to another group and
    // stays checked when "Second" is pressed.
    auto& apart = form.Add<TPanel>({"", "", {0, 40, 100, 30}}).Add<TRadioButton>({});
    first.SetChecked(true);
    apart.SetChecked(true);
    form.Show();

    PressButton(form.Handle(), "Second");

    EXPECT_EQ(::SendMessageA(first.Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(second.Checked());
    EXPECT_TRUE(apart.Checked());
}

TEST_F(Widgets, AMenuKeepsItsFlagsAndOutlivesTheFormsWindow) {
    auto& menu = form.Create<TMainMenu>();
    TMenuItem& file = menu.Add("File", "&File");
    TMenuItem& open = file.Add("Open", "&Open");
    file.Add("Exit", "E&xit");
    form.SetMenu(&menu);
    form.Show();
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    // The flag is set directly in the menu's handle, behind the back of the menu objects. A later
    // caption change must therefore alter the text alone and not write the whole item anew.
    info.fType = MFT_RIGHTJUSTIFY;
    ::SetMenuItemInfoA(menu.Handle(), 0, TRUE, &info);

    file.SetCaption("&Datei");
    file.Destroy(open);
    form.RecreateWnd();

    HMENU bar = ::GetMenu(form.Handle());
    std::array<char, 16> text{};
    ::GetMenuStringA(bar, 0, text.data(), text.size(), MF_BYPOSITION);
    EXPECT_STREQ(text.data(), "&Datei");
    EXPECT_TRUE(::GetMenuItemInfoA(bar, 0, TRUE, &info) && (info.fType & MFT_RIGHTJUSTIFY));
    // Only "Exit" is left below the first item once "Open" has been destroyed.
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(bar, 0)), 1);
    // The menu bar takes its height from the window, not from the client area, even after the
    // window is recreated.
    EXPECT_EQ(form.ClientHeight(), 300);
}

TEST_F(Widgets, ATreeSortsEveryLevelAndKeepsItsSelection) {
    auto& tree = form.Add<TTreeView>({});
    TTreeNode& german = tree.AddNode(nullptr, "German");
    tree.AddNode(&german, "Swiss", 2);
    tree.SetSelected(&tree.AddNode(&german, "austrian", 3));
    form.Show();
    // The node is renamed after the window exists, so the sort has to use the new text: "English"
    // comes first, where "Zulu" would have come last.
    tree.AddNode(nullptr, "Zulu").SetText("English");

    tree.AlphaSort();

    std::string order;
    for (const TTreeNode* node : tree.Nodes()) {
        order += node->Text() + " ";
    }
    // "austrian" stands before "Swiss", so case is ignored; by character codes the capital S would
    // come first.
    EXPECT_EQ(order, "English German austrian Swiss ");
    TVITEMA root{};
    root.mask = TVIF_TEXT;
    root.hItem = TreeView_GetRoot(tree.Handle());
    EXPECT_EQ(Ask(tree, TVM_GETITEMA, 0, root), "English");
    // Stops the test here if the selection is lost, since the next line follows the pointer.
    ASSERT_TRUE(tree.Selected());
    EXPECT_EQ(tree.Selected()->Data, 3);
}

TEST_F(Widgets, AnOutlineItemKeepsItsLevel) {
    TOutline outline;
    outline.Lines.SetText("Root\n\tLeaf");
    EXPECT_EQ(outline.ItemText(2), "Leaf");
    outline.SetItemText(2, "Blatt");
    EXPECT_EQ(outline.Lines.Get(1), "\tBlatt");
}

TEST_F(Widgets, ShowTheirContentsTogetherOnAForm) {
    form.SetCaption("Widgets");
    form.SetClientSize(560, 330);
    auto& menu = form.Create<TMainMenu>();
    menu.Add("File", "&File").Add("Exit", "E&xit");
    form.SetMenu(&menu);
    auto& status = form.Add<TStatusBar>({});
    status.AddPanel("Left", 120);
    status.AddPanel("Right", 120).SetAlignment(taRightJustify);

    auto& group = form.Add<TGroupBox>({"", "Group", {8, 8, 170, 150}});
    group.Add<TLabel>({"", "&Label", {8, 20}});
    group.Add<TEdit>({"", "secret", {50, 16, 110, 21}}).SetPasswordChar('*');
    group.Add<TCheckBox>({"", "Check box", {8, 44}}).SetChecked(true);
    group.Add<TRadioButton>({"", "Radio button", {8, 64}}).SetAlignment(taLeftJustify);
    auto& combo = group.Add<TComboBox>({"", "", {8, 88}});
    combo.SetStyle(csDropDownList);
    combo.Items().SetText("Red\nGreen");
    combo.SetItemIndex(1);
    auto& button = group.Add<TButton>({"", "Button", {8, 116}});
    button.SetHint("A hint");
    button.SetShowHint(true);

    auto& panel = form.Add<TPanel>({"", "Panel", {186, 8, 170, 50}});
    panel.SetBevels(bvLowered, bvRaised);
    panel.Add<TImage>({"", "", {8, 8, 32, 32}}).SetIcon(::LoadIconA(nullptr, IDI_QUESTION));
    form.Add<TMemo>({"", "One\r\nTwo", {186, 66, 170, 92}}).SetAlignment(taCenter);
    auto& marks = form.Add<TCheckListBox>({"", "", {364, 8, 188, 70}});
    marks.Items().SetText("Bold\nItalic");
    marks.SetChecked(1, true);
    marks.SetItemIndex(0);
    auto& tree = form.Add<TTreeView>({"", "", {364, 86, 188, 72}});
    tree.SetSelected(&tree.AddNode(&tree.AddNode(nullptr, "Root"), "Leaf"));
    auto& table = form.Add<TListView>({"", "", {286, 166, 266, 136}});
    table.AddColumn("Name", 100);
    table.AddColumn("Size", 100);
    table.AddItem("File").SubItems.Add("Large");
    auto& pages = form.Add<TPageControl>({"", "", {8, 166, 270, 136}});
    auto& first = pages.Add<TTabSheet>({"", "First", {}});
    auto& second = pages.Add<TTabSheet>({"", "Second", {}});
    second.Add<TListBox>({"", "", {8, 8, 120, 90}}).Items().SetText("One\nTwo");
    // Measured before the form is shown, so that the check below proves that creating the windows
    // does not change the size of a page.
    const int pageWidth = second.ClientWidth();

    form.Show();
    ::SendMessageA(pages.Handle(), TCM_SETCURFOCUS, 1, 0);
    // The second tab has just been chosen, so this renames a page that is hidden; its tab must
    // still show the new caption.
    first.SetCaption("Erste");
    tree.Repaint();
    tree.Selected()->SetText("A leaf that has grown");
    SavePicture(form.Handle(), "widgets");

    EXPECT_EQ(pages.ActivePage(), &second);
    EXPECT_FALSE(::IsWindowVisible(first.Handle()));
    EXPECT_EQ(second.ClientWidth(), pageWidth);
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    EXPECT_EQ(Ask(pages, TCM_GETITEMA, 0, tab), "Erste");
    LVITEMA cell{};
    // Column 1 is the first of the subitems; column 0 holds the item's own caption.
    cell.iSubItem = 1;
    EXPECT_EQ(Ask(table, LVM_GETITEMTEXTA, 0, cell), "Large");
    EXPECT_EQ(combo.Text(), "Green");
    EXPECT_EQ(TextOf(status.Handle()), "Left");
    form.SetClientSize(500, 400);
    // The bar follows the form to its new size: 400 less its height of 19 gives the top of 381,
    // and it takes the full width of 500.
    EXPECT_EQ(status.Bounds(), (TBounds{0, 381, 500, 19}));
}

}  // namespace
}  // namespace lingotrove::test
