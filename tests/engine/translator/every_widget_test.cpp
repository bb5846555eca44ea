/*
 * Takes one form full of widgets from its native language through German, Hebrew, Arabic and
 * Japanese and back, and checks what a switch may change and what it must leave alone. The form
 * reports its state as snapshots of texts, selections and layout, which are recorded before a
 * translator exists and compared after each switch. The order of languages matters: German must
 * keep the layout, Hebrew mirrors it, Arabic must add nothing to that, and Japanese has to undo
 * the mirroring and scale. The tests differ only in lookup mode and in the language they picture.
 */
#include <array>
#include <map>

#include "platform/base/text.h"
#include "platform/forms/application.h"
#include "platform/forms/check_box.h"
#include "platform/forms/check_list_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/group_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/memo.h"
#include "platform/forms/menus.h"
#include "platform/forms/outline.h"
#include "platform/forms/page_control.h"
#include "platform/forms/radio_button.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/string_grid.h"
#include "platform/forms/tree_view.h"
#include "support/pictures.h"
#include "translated_form.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

// The columns follow TestLanguage from kNative to kJapanese, because each row goes into the
// dictionary as it stands. kChinese has no column and is not visited. A text new to the form needs
// a row too, or there is no translation to find.
constexpr std::array<const wchar_t*, 5> kWords[] = {
    {L"Shop", L"Geschäft", L"חנות", L"متجر", L"店"},    {L"Fruit", L"Obst", L"פירות", L"فاكهة", L"果物"},
    {L"Apple", L"Apfel", L"תפוח", L"تفاحة", L"りんご"}, {L"Pear", L"Birne", L"אגס", L"كمثرى", L"西洋なし"},
    {L"Fig", L"Feige", L"תאנה", L"تين", L"いちじく"},   {L"Colour", L"Farbe", L"צבע", L"لون", L"色"},
    {L"Green", L"Grün", L"ירוק", L"أخضر", L"みどり"},   {L"Order", L"Bestellen", L"הזמנה", L"طلب", L"注文"},
};

/// A form with a widget of every kind.
class Shop : public TForm {
public:
    // The widgets exist already, since the member initialisers at the end of the class run before
    // this body.
    Shop() {
        SetCaption("Shop");
        SetMenu(&menu);
        SetClientSize(480, 330);
        SetLeft(20);
        SetTop(20);
        menuItem.Add("OrderItem", "Order");
        menu.Add("ColourMenu", "Colour");
        // With automatic sizing, a longer or shorter translation could change the width of the
        // label, and the German layout could no longer be expected to equal the native one.
        heading.SetAutoSize(false);
        heading.SetSize(140, 16);
        check.SetChecked(true);
        radio.SetChecked(true);
        for (TCustomListControl* each : std::array<TCustomListControl*, 3>{&list, &checks, &combo}) {
            each->Items().SetText("Apple\nPear\nFig");
            each->SetItemIndex(1);
        }
        list.SetMultiSelect(true);
        list.SetSelected(0, true);
        list.SetSelected(2, true);
        checks.SetChecked(2, true);
        tree.AddNode(&tree.AddNode(nullptr, "Fruit"), "Apple");
        tree.SetSelected(tree.Nodes().back());
        table.AddColumn("Fruit", 70);
        table.AddColumn("Colour", 70);
        table.AddItem("Pear").SubItems.Add("Green");
        outline.Lines.SetText("Fruit\n\tFig");
        // Three of these cells lie in row 0 or column 0, and (1, 1) lies inside the grid. All get
        // the same text, so the result shows which are translated: the first three become Apfel,
        // the inner one stays Apple.
        for (const auto& [column, row] : {std::pair(0, 0), {0, 4}, {4, 0}, {1, 1}}) {
            grid.SetCell(column, row, "Apple");
        }
        status.AddPanel("Apple", 160);
        status.AddPanel("Pear", 160, taCenter);
        status.AddPanel("Fig", 160, taRightJustify);
    }

    /// One text of each kind that a translator reaches.
    std::string Texts() const {
        // The words of the expected German text stand in this same order, so a new entry here
        // needs its word at the same place there.
        std::string texts = Caption();
        for (const std::string& text : {menuItem.Caption(),
                                        heading.Caption(),
                                        edit.Text(),
                                        button.Caption(),
                                        button.Hint(),
                                        check.Caption(),
                                        radio.Caption(),
                                        memo.Lines().Get(1),
                                        list.Items().Get(2),
                                        checks.Items().Get(0),
                                        combo.Text(),
                                        tree.Nodes().back()->Text(),
                                        table.Columns()[1].Caption(),
                                        table.Items()[0].Caption,
                                        table.Items()[0].SubItems.Get(0),
                                        back.Caption(),
                                        outline.Lines.Get(1),
                                        grid.Cell(0, 0),
                                        grid.Cell(0, 4),
                                        grid.Cell(4, 0),
                                        grid.Cell(1, 1),
                                        status.Panels()[0].Text()}) {
            texts += " " + text;
        }
        return texts;
    }

    std::vector<int> Selections() const {
        return {check.Checked(),
                radio.Checked(),
                list.Selected(0),
                list.Selected(1),
                list.Selected(2),
                checks.Checked(1),
                checks.Checked(2),
                checks.ItemIndex(),
                combo.ItemIndex(),
                tree.Selected() == tree.Nodes().back(),
                pages.ActivePage() == &front};
    }

    /// The place and the window styles of every control, and all alignments.
    std::map<std::string, std::vector<long>> Layout() {
        // Places are stored under the control's name and window styles under the name plus "
        // styles". The keys form, menu, alignments and panels share the map, so no control may
        // take one of those names.
        std::map<std::string, std::vector<long>> layout;
        for (const Weak<TComponent>& component : Components()) {
            if (const auto* control = dynamic_cast<TControl*>(component.Get())) {
                layout[control->Name] = {control->Left(), control->Top(), control->Width(), control->Height()};
            }
            if (auto* control = dynamic_cast<TWinControl*>(component.Get())) {
                layout[control->Name + " styles"] = {::GetWindowLongA(control->Handle(), GWL_STYLE),
                                                     ::GetWindowLongA(control->Handle(), GWL_EXSTYLE)};
            }
        }
        // Windows needs cbSize set before the call, and fMask limits the answer to the item's
        // type. The TRUE makes 0 a position, so the first entry of the menu bar is read whatever
        // its command is.
        MENUITEMINFOA first{};
        first.cbSize = sizeof first;
        first.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoA(menu.Handle(), 0, TRUE, &first);
        layout["form"] = {ClientWidth(), ClientHeight(), Font().Height()};
        layout["menu"] = {static_cast<long>(first.fType)};
        layout["alignments"] = {heading.Alignment(), memo.Alignment(), check.Alignment(), radio.Alignment()};
        for (int index = 0; index < status.Panels().Count(); ++index) {
            layout["panels"].push_back(status.Panels()[index].Alignment());
        }
        return layout;
    }

    // Members are initialised in this order, so a container must stand before what is added to it:
    // menu before menuItem, group before check, pages before front, and front before button.
    TMainMenu& menu = Create<TMainMenu>();
    TMenuItem& menuItem = menu.Add("FruitMenu", "Fruit");
    TLabel& heading = Add<TLabel>({"heading", "Fruit", {10, 10, 140, 16}});
    TEdit& edit = Add<TEdit>({"edit", "Apple", {10, 30, 140, 21}});
    TComboBox& combo = Add<TComboBox>({"combo", "", {10, 60, 140, 21}});
    TMemo& memo = Add<TMemo>({"memo", "Apple\r\nPear", {10, 90, 140, 50}});
    TGroupBox& group = Add<TGroupBox>({"group", "Colour", {10, 150, 140, 70}});
    TCheckBox& check = group.Add<TCheckBox>({"check", "Green", {10, 20, 100, 17}});
    TRadioButton& radio = group.Add<TRadioButton>({"radio", "Fig", {10, 45, 100, 17}});
    TListBox& list = Add<TListBox>({"list", "", {160, 10, 100, 60}});
    TCheckListBox& checks = Add<TCheckListBox>({"checks", "", {160, 80, 100, 60}});
    TTreeView& tree = Add<TTreeView>({"tree", "", {160, 150, 100, 70}});
    TListView& table = Add<TListView>({"table", "", {270, 10, 200, 90}});
    TPageControl& pages = Add<TPageControl>({"pages", "", {270, 110, 200, 110}});
    TTabSheet& front = pages.Add<TTabSheet>({"front", "Fruit", {}});
    TTabSheet& back = pages.Add<TTabSheet>({"back", "Colour", {}});
    TButton& button = front.Add<TButton>({"button", "Order", {10, 10, 80, 25}});
    TOutline& outline = Add<TOutline>({"outline", "", {10, 230, 100, 50}});
    TStringGrid& grid = Add<TStringGrid>({"grid", "", {120, 230, 100, 50}});
    TStatusBar& status = Add<TStatusBar>({"status", "", {}});
};

/// A process shows only the languages of its code page, so each of them is pictured in a run of its own.
void GoThroughAllLanguages(TQoTranslationMode mode, TestLanguage pictured, std::string_view pictureName) {
    MemoryDictionary dictionary(kTestPrimaries);
    for (const auto& word : kWords) {
        MemoryDictionary::Texts texts;
        std::ranges::transform(word, std::back_inserter(texts), [](const wchar_t* text) { return ToAnsi(text); });
        dictionary.Add(texts);
    }
    dictionary.Mode = mode;
    // Opening in the native language, with the translator created only after the snapshots, makes
    // them show the form as it was designed.
    dictionary.OpenIn(kNative);

    Shop shop;
    shop.button.SetHint("Order");
    shop.Show();
    const std::string texts = shop.Texts();
    const auto selections = shop.Selections();
    const auto layout = shop.Layout();

    auto& translator = shop.Create<TQoTranslator>();
    // An empty class name targets the property in every class. With the exclusion below, the memo
    // is translated through Lines, one line at a time, and not through Text, whose two lines
    // together match no row of kWords.
    for (const char* property : {"Caption", "Hint", "Text", "Items", "Lines", "Cells"}) {
        translator.Targets.Add({"", property});
    }
    translator.Targets.Add({"TMemo", "Text", TargetKind::Exclusion});
    translator.MultiByteScale = 120;
    translator.Translate();
    // Pending messages are processed before anything is pictured or measured. Selections are
    // checked on every switch, since replacing items could lose them, while the layout is returned
    // because its expected value depends on the language.
    const auto change = [&](TestLanguage language) {
        dictionary.SetLanguage(language);
        Application().ProcessMessages();
        if (language == pictured) {
            SavePicture(shop.Handle(), pictureName);
        }
        EXPECT_EQ(shop.Selections(), selections) << language;
        return shop.Layout();
    };

    EXPECT_EQ(change(kGerman), layout);
    // The expected text passes through the same ToAnsi as the dictionary's texts, so the two agree
    // in whatever code page the run has. The tab of the outline line must survive in front of
    // Feige.
    EXPECT_EQ(shop.Texts(), ToAnsi(L"Geschäft Obst Obst Apfel Bestellen Bestellen Grün Feige Birne Feige Apfel Birne "
                                   L"Apfel Farbe Birne Grün Farbe \tFeige Apfel Apfel Apfel Apple Apfel"));

    auto mirrored = change(kHebrew);
    // The new left is the parent's client width less the old left and the width: 480 - 10 - 140 =
    // 330. The button is measured against its sheet, not the form, with 10 + 80 to subtract.
    EXPECT_EQ(shop.edit.Left(), 330);
    EXPECT_EQ(shop.button.Left(), shop.front.ClientWidth() - 90);
    EXPECT_EQ(shop.front.Left(), layout.at("front").front());
    EXPECT_THAT(mirrored["alignments"], ElementsAre(taRightJustify, taRightJustify, taLeftJustify, taLeftJustify));
    EXPECT_THAT(mirrored["panels"], ElementsAre(taRightJustify, taCenter, taLeftJustify));
    EXPECT_THAT(mirrored["menu"], ElementsAre(MFT_RIGHTORDER | MFT_RIGHTJUSTIFY));
    EXPECT_EQ(mirrored["check styles"][0] & 0x220, 0x220);
    EXPECT_EQ(mirrored["edit styles"][0] & ES_RIGHT, ES_RIGHT);
    // Arabic reads in the same direction as Hebrew, so nothing may be flipped again; a second flip
    // would put edit back at 10.
    EXPECT_EQ(change(kArabic), mirrored);

    // At 120 per cent {10, 30, 140, 21} becomes 12, 36, 168 and 25.2, which is rounded to 25. The
    // left of 12 also shows that the mirroring has been undone.
    EXPECT_THAT(change(kJapanese)["edit"], ElementsAre(12, 36, 168, 25));

    EXPECT_EQ(change(kNative), layout);
    EXPECT_EQ(shop.Texts(), texts);
    SavePicture(shop.Handle(), std::string(pictureName) + "-and-back");
}

TEST(EveryWidget, GoesThroughAllLanguagesAndEndsAsItBegan) {
    GoThroughAllLanguages(qotmSingle, kGerman, "translator-german");
}

TEST(EveryWidgetCp1255, GoesThroughAllLanguagesInBatches) {
    GoThroughAllLanguages(qotmMultiple, kHebrew, "translator-hebrew");
}

TEST(EveryWidgetCp932, GoesThroughAllLanguagesWithDoubleByteTexts) {
    GoThroughAllLanguages(qotmSingle, kJapanese, "translator-japanese");
}

}  // namespace
}  // namespace lingotrove::test
