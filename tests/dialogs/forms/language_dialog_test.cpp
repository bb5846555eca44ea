/*
 * Tests the dialogs that choose a language, sub-language or locale, and the filling of their tree.
 * Dialog tests register a handler that reads the tree and simulates keys or double clicks, then
 * call a select function and check its result and the choice it wrote. Other tests fill a bare
 * tree through Listed and need no window handler. Both turn the tree into plain strings with
 * ChoicesOf, so grouping and order are compared at once.
 */
#include "dialogs/forms/language_dialog.h"

#include "dialogs/forms/in_german.h"
#include "platform/forms/form.h"
#include "platform/forms/tree_view.h"

namespace lingotrove::test {
namespace {

using testing::Contains;
using testing::Not;

// The cast to a reference throws if the window's control is not a TTreeView, so no null check is
// needed for a wrong type.
TTreeView& TreeOf(HWND window) {
    return dynamic_cast<TTreeView&>(*TWinControl::FromHandle(FindChildOfClass(window, WC_TREEVIEWA)));
}

/// Each root, or for one with children each of those as "root/child".
std::vector<std::string> ChoicesOf(const TTreeView& tree) {
    std::vector<std::string> choices;
    for (const auto& root : tree.Roots()) {
        for (const auto& child : root->Children()) {
            choices.push_back(root->Text() + "/" + child->Text());
        }
        // A root with children appears only as part of their entries, so just the childless ones
        // are added here.
        if (root->Children().empty()) {
            choices.push_back(root->Text());
        }
    }
    return choices;
}

// Sends the parent the notification that a tree view sends for a double click. It carries no
// position, so it applies to whatever is selected; select the line first.
void DoubleClick(TTreeView& tree) {
    NMHDR header{tree.Handle(), 0, NM_DBLCLK};
    ::SendMessageA(::GetParent(header.hwndFrom), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

class LanguageDialog : public InGerman {
protected:
    std::vector<std::string> Listed(TQoLanguageDialogType type, TQoLanguageDialogOptions options) {
        TTreeView tree;
        FillLanguageTree(tree, dictionary, type, options);
        return ChoicesOf(tree);
    }

    // No language or locale has this value, so finding it unchanged shows that nothing was
    // written.
    int choice = -7;
};

TEST_F(LanguageDialog, SortsTheTranslatedNamesAndStartsAtTheActiveLanguage) {
    dictionary.Add({"German", "Deutsch"});
    dictionary.Add({"Finnish", "Finnisch"});
    dictionary.Add({"Russian", "Russisch"});
    dictionary.Add({"Swedish", "Altschwedisch"});
    const OnNextWindow user([](HWND window) {
        EXPECT_EQ(TextOf(window), "@Select Language@");
        EXPECT_THAT(TextsOf(window), ElementsAre("OK", "Abbrechen"));
        EXPECT_THAT(ChoicesOf(TreeOf(window)), ElementsAre("Altschwedisch", "Deutsch", "Finnisch", "Russisch"));
        // The selection starts at German, the active language. One line up in the sorted list is
        // Altschwedisch, so the answer is 4, the place of Swedish in the dictionary rather than in
        // the list. Choosing does not switch the active language.
        PressKey(VK_UP);
        PressKey(VK_RETURN);
    });
    EXPECT_TRUE(QoSelectLanguage(nullptr, dictionary, "", {}, 0, choice));
    EXPECT_EQ(choice, 4);
    EXPECT_EQ(dictionary.ActiveLanguage(), 1);
}

TEST_F(LanguageDialog, ListsWhatTheCheckLevelAllows) {
    dictionary.Languages[2].CodePage = 12345;
    dictionary.CheckLevel = qoclCodePage;
    EXPECT_THAT(Listed(qoldtLanguage, {}), ElementsAre("German", "Swedish"));
    // The order expected here is the dictionary's, not the alphabetical one.
    EXPECT_THAT(Listed(qoldtLanguage, {qoloShowAllLanguages}), ElementsAre("German", "Finnish", "Russian", "Swedish"));
    EXPECT_THAT(Listed(qoldtLocale, {}), testing::AllOf(Contains("German/Austria"), Not(Contains("Russian/Russia"))));
    // "/" is what ChoicesOf would make of a locale whose language and country names are both
    // empty.
    EXPECT_THAT(Listed(qoldtLocale, {qoloShowAllLanguages}),
                testing::AllOf(Contains("Russian/Russia"), Not(Contains("/"))));

    dictionary.CheckLevel = qoclSystem;
    // At this level the option to show all languages does not bring Finnish back.
    EXPECT_THAT(Listed(qoldtLanguage, {qoloShowAllLanguages}), ElementsAre("German", "Russian", "Swedish"));
}

TEST_F(LanguageDialog, GroupsSubLanguagesAndEndsAtADoubleClickOnOne) {
    // The dictionary is closed while its languages are replaced. Sub-language 3, Austria, stands
    // in both entries but must be listed once.
    dictionary.Close();
    dictionary.Languages = {MakeLanguage(LANG_GERMAN, "1,3"), MakeLanguage(LANG_GERMAN, "3,2")};
    dictionary.OpenIn(0);
    const OnNextWindow user([](HWND window) {
        TTreeView& tree = TreeOf(window);
        EXPECT_EQ(TextOf(window), "@Pick@");
        EXPECT_THAT(ChoicesOf(tree), ElementsAre("Deutsch/Deutschland", "Deutsch/\xD6sterreich", "Deutsch/Schweiz"));
        // A language id holds the sub-language above the low ten bits: 1 shifted by 10 plus 0x07
        // for German is 0x0407, and 2 gives 0x0807, the Swiss choice below.
        EXPECT_EQ(tree.Selected()->Data, 0x0407);

        // Up selects the root, which only groups the others; a double click there must not end the
        // dialog.
        PressKey(VK_UP);
        DoubleClick(tree);
        EXPECT_EQ(dynamic_cast<TForm&>(tree.Root()).ModalResult, mrNone);
        PressKey(VK_END);
        DoubleClick(tree);
    });
    EXPECT_TRUE(QoSelectSubLanguage(nullptr, dictionary, "Pick", {qoloUseNativeLanguage}, 0, choice));
    EXPECT_EQ(choice, 0x0807);
}

TEST_F(LanguageDialog, StartsAtTheActiveLocaleAndTellsNorwegianApart) {
    // 0x0814 is sub-language 2 of Norwegian, nynorsk. Both forms share the country name, so the
    // list has to add the form in parentheses.
    dictionary.SetLocale(0x0814);
    const OnNextWindow user([](HWND window) {
        EXPECT_THAT(ChoicesOf(TreeOf(window)), Contains(testing::EndsWith("/Norge (bokm\xE5l)")));
        EXPECT_THAT(TreeOf(window).Selected()->Text(), testing::EndsWith(" (nynorsk)"));
        PressKey(VK_RETURN);
    });
    EXPECT_TRUE(QoSelectLocale(nullptr, dictionary, "", {qoloUseNativeLanguage}, 0, choice));
    EXPECT_EQ(choice, 0x0814);
    EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(LanguageDialog, AnswersFalseWithoutASelection) {
    // The native language is not in the list, so no line is selected at the start. Return then
    // answers false and leaves the choice alone, while Down first selects a line and makes it
    // true.
    dictionary.SetLanguage(0);
    {
        const OnNextWindow user([](HWND) { PressKey(VK_RETURN); });
        EXPECT_FALSE(QoSelectLanguage(nullptr, dictionary, "", {}, 0, choice));
        EXPECT_EQ(choice, -7);
    }
    const OnNextWindow user([](HWND) {
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    });
    EXPECT_TRUE(QoSelectLanguage(nullptr, dictionary, "", {}, 0, choice));
}

TEST_F(LanguageDialog, IsCentredOverAControlButNotOffTheScreen) {
    TControl over;
    over.SetBounds({200, 0, 400, 100});
    const OnNextWindow user([](HWND window) {
        const RECT bounds = BoundsOf(window);
        // Horizontally the window is centred over the control: a width of 300 would give 200 + 50
        // = 250. Vertically, centring a window taller than the control's 100 would put its top
        // above the screen, so 0 is expected.
        EXPECT_EQ(bounds.left, 200 + (400 - (bounds.right - bounds.left)) / 2);
        EXPECT_EQ(bounds.top, 0);
    });
    QoSelectLanguage(&over, dictionary, "", {}, 0, choice);
}

TEST_F(LanguageDialog, NeedsAnOpenDictionary) {
    dictionary.Close();
    // The line break is "\n\r", in that order, and is part of the message that is compared. The
    // two messages differ only in their last word.
    const std::string start = "Dictionary is not open\n\rYou must open the dictionary before you can change the ";
    EXPECT_RAISES(QoSelectSubLanguage(nullptr, dictionary, "", {}, 0, choice), EQoLingo, start + "language");
    EXPECT_RAISES(QoSelectLocale(nullptr, dictionary, "", {}, 0, choice), EQoLingo, start + "locale");
}

}  // namespace
}  // namespace lingotrove::test
