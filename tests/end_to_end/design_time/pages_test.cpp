/*
 * Drives the property pages through their real child windows, hosted one at a time outside the
 * system's frame. The fixture places controls on a form in design mode; the tests then type,
 * choose and press, call Apply, and compare the controls' properties and the files on disk.
 * Dialogs are answered by watchers, which must exist before the press or the Apply that opens the
 * dialog. The fixture's settings and folder decide whether a translator finds a default targets
 * file.
 */
#include <dlgs.h>

#include <gmock/gmock.h>

#include "end_to_end/design_time/frames.h"
#include "support/gui.h"
#include "support/pictures.h"
#include "support/private_settings.h"
#include "support/system_dialog.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

// Two types with three entries, one of which joins two properties. The page lists the types in
// capitals and shows "List(0)" as "List()", so expected lines differ from this text.
constexpr std::string_view kTable =
    "FORMAT=01.00\r\n=Label\r\nCaption\r\n=ListBox\r\nList(0), ListCount\r\nToolTipText\r\n";

/// The user of the next message box, which must say `text`.
OnNextWindow Answer(const std::string& text, std::string_view button) {
    return OnNextWindow([=](HWND box) {
        EXPECT_THAT(TextsOf(box), Contains(HasSubstr(text)));
        PressButton(box, button);
    });
}

/// Presses "Add..." or "Edit...", and confirms the editor with a path and, if there is one, a type.
void EnterPath(const HostedPage& page, std::string_view button, const std::string& path, const std::string& type = "") {
    const OnNextWindow user([&](HWND editor) {
        Type(FindChildOfClass(editor, "Edit", 0), path);
        // Without a type the editor's second field keeps what it already shows, so editing a path
        // leaves the entry under its type.
        if (!type.empty()) {
            Type(FindChildOfClass(editor, "Edit", 1), type);
        }
        PressButton(editor, "OK");
    });
    PressButton(page.Window(), button);
}

std::vector<std::string> CheckedBoxes(const HostedPage& page) {
    std::vector<std::string> checked;
    for (HWND child : ChildrenOf(page.Window())) {
        // Windows that are not buttons, such as the edit field, answer 0 to this message, so they
        // need no filter.
        if (::SendMessageA(child, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            checked.push_back(TextOf(child));
        }
    }
    return checked;
}

// Members are destroyed in reverse order, so the form and its controls go first, while the folder
// and the settings are still there.
class Pages : public testing::Test {
protected:
    ActiveXControl& Place(const std::string& kind) { return m_form.Embed("Qo" + kind + ".Ctrl", kind); }

    /// A translator that has read `kTable` as the default file.
    ActiveXControl& PlaceWithDefaultTable() {
        // The file and the setting that names its folder must be there before the translator is
        // placed, as it looks for them itself.
        m_folder.Write("QOTARGET.DAT", kTable);
        m_settings.Set("RootDir", m_folder.Path());
        return Place("Translator");
    }

    const PrivateSettings m_settings;
    const TemporaryFolder m_folder;
    Form m_form{"frmMain", "", {.Designing = true}};
};

TEST_F(Pages, EachHasItsTitleAndHoldsItsControlsApart) {
    // The titles stand in the order of the pages, which is also the key to the page numbers in the
    // other tests: 0 is a translator's Targets page, and 3 is a file dictionary's LocaleFileName
    // page.
    const std::pair<std::string, std::vector<std::string>> kinds[]{
        {"Translator", {"Targets", "Options"}},
        {"FileDictionary", {"Options", "FileName", "LanguageFileName", "LocaleFileName"}},
        {"BinaryDictionary", {"Options", "FileName"}},
        {"TestDictionary", {"Options", "SingleByteOptions"}},
    };
    for (const auto& [kind, titles] : kinds) {
        const ActiveXControl& control = Place(kind);
        // Stops the test on a mismatch, because the loop below uses one index for both the titles
        // and the pages.
        ASSERT_EQ(PagesOf(control).size(), titles.size()) << kind;
        for (std::size_t index = 0; index < titles.size(); ++index) {
            const HostedPage page(control, index);
            EXPECT_EQ(page.Title, titles[index]);
            // Filling the fields on opening must not count as a change by the user.
            EXPECT_EQ(page.Page->IsPageDirty(), S_FALSE) << page.Title << " before anything was changed";
            SavePicture(page.Window(), kind + "_" + page.Title);

            const std::vector<HWND> children = ChildrenOf(page.Window());
            for (HWND child : children) {
                RECT room{};
                RECT shared{};
                ::GetClientRect(::GetParent(child), &room);
                const RECT bounds = BoundsOf(child);
                ::IntersectRect(&shared, &bounds, &room);
                // A child that fits is equal to its intersection with the parent's client area. If
                // the parent is 200 wide and a child ends at 210, the intersection ends at 200 and
                // the two differ.
                EXPECT_TRUE(::EqualRect(&shared, &bounds)) << TextOf(child) << " is cut off";
                for (HWND other : children) {
                    const RECT otherBounds = BoundsOf(other);
                    // Only children of the same parent are compared, since bounds are relative to
                    // the parent and a nested child lies inside its own. IntersectRect reports no
                    // overlap for edges that merely touch.
                    EXPECT_FALSE(other != child && ::GetParent(other) == ::GetParent(child) &&
                                 ::IntersectRect(&shared, &bounds, &otherBounds))
                        << TextOf(child) << " overlaps " << TextOf(other);
                }
            }
        }
    }
}

TEST_F(Pages, FailWithoutTheirKindOfControl) {
    const ActiveXControl& translator = Place("Translator");
    const ActiveXControl& binary = Place("BinaryDictionary");
    // Pairs a page with a control of a kind that it does not serve.
    const std::pair<CLSID, const ActiveXControl*> cases[]{
        {PagesOf(translator)[0], &binary},
        {PagesOf(translator)[1], &binary},
        {PagesOf(binary)[1], &translator},
        {PagesOf(binary)[1], &Place("UserDictionary")},
        {PagesOf(Place("TestDictionary"))[1], &binary},
    };
    for (const auto& [id, wrongControl] : cases) {
        HostedPage page(id);
        // Tried first with no object at all, then with the wrong one. The title is usable in the
        // message although opening failed, because Open reads it before it activates the page.
        EXPECT_EQ(page.Open(), E_FAIL) << page.Title;
        page.Edit(*wrongControl);
        EXPECT_EQ(page.Open(), E_FAIL) << page.Title;
        // A page that found no control of its kind has nothing to write, and that is not an error.
        EXPECT_EQ(page.Page->Apply(), S_OK);
    }
}

TEST_F(Pages, OutliveTheirControlAndTheFramesReferenceAndThenLetTheLibraryGo) {
    ActiveXControl& translator = Place("Translator");
    const auto canUnload = reinterpret_cast<HRESULT(WINAPI*)()>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA(LibraryPath().c_str()), "DllCanUnloadNow")));
    HostedPage page(translator, 0);
    // The control goes while its page is still open, and Apply must cope with that.
    m_form.Unload(translator);
    EXPECT_EQ(page.Page->Apply(), S_OK);

    const OnNextWindow user([&](HWND editor) {
        // Gives up the last reference held here while the page is still waiting for its editor.
        // The page has to keep itself alive until its handler is done, so the library may not be
        // unloaded yet.
        page.Page.Reset();
        EXPECT_EQ(canUnload(), S_FALSE);
        Type(FindChildOfClass(editor, "Edit"), "Caption");
        PressButton(editor, "OK");
    });
    PressButton(page.Window(), "Add...");
    // The host window still belongs to the HostedPage, but the page has taken its own child
    // windows down. With the control and the page both gone, the library can be unloaded.
    EXPECT_THAT(ChildrenOf(page.Window()), IsEmpty());
    EXPECT_EQ(canUnload(), S_OK);
}

TEST_F(Pages, OptionsKeepTheBoxesAndTheIntegerInStep) {
    const ActiveXControl& translator = Place("Translator");
    translator.Put("Options", 2);
    HostedPage page(translator, 1);
    EXPECT_EQ(TextOf(page.Field()), "2");
    EXPECT_EQ(BoundsOf(FindChild(page.Window(), "qotoChangeFontCharset  (16)")).top, 40) << "begins the second column";

    Type(page.Field(), "5");
    page.Page->Apply();
    // Text that is not a number leaves the boxes as they were, so they still show 5 = 1 + 4.
    Type(page.Field(), "abc");
    EXPECT_THAT(CheckedBoxes(page), ElementsAre("qotoAutoTranslate  (1)", "qotoScaleMultiByte  (4)"));
    EXPECT_EQ(page.Page->IsPageDirty(), S_OK);
    // The press works from the boxes and not from the text: 5 + 64 = 69 replaces "abc" in the
    // field.
    PressButton(page.Window(), "qotoAutoOpen  (64)");
    EXPECT_EQ(TextOf(page.Field()), "69");
    EXPECT_EQ(page.Page->Apply(), S_OK);
    EXPECT_EQ(translator.Get("Options").Int(), 69);
    // Unlike "abc", an empty field does clear the boxes.
    Type(page.Field(), "");
    EXPECT_THAT(CheckedBoxes(page), IsEmpty());

    // Changed behind the page's back, so the page shows it only after it is opened again.
    translator.Put("Options", 8);
    // Counted before reopening, to prove that the children are replaced and not added a second
    // time.
    const std::size_t controls = ChildrenOf(page.Window()).size();
    ASSERT_EQ(page.Open(), S_OK);
    EXPECT_THAT(CheckedBoxes(page), ElementsAre("qotoMirrorBiDirectional  (8)"));
    EXPECT_EQ(ChildrenOf(page.Window()).size(), controls);
}

TEST_F(Pages, AFileNameIsBrowsedForAndFollowsTheSelectedControl) {
    const ActiveXControl& first = Place("FileDictionary");
    const std::string old = m_folder.Write("old.txt", "");
    const std::string chosen = m_folder.Write("chosen.txt", "");
    first.Put("LocaleFileName", old);
    const HostedPage page(first, 3);

    // Cancelling comes first, while the old name is still in the property, so a wrongly accepted
    // choice would show.
    for (const bool confirm : {false, true}) {
        const OnNextWindow user([&](HWND dialog) {
            EXPECT_THAT(LinesOf(::GetDlgItem(dialog, cmb1)), ElementsAre("Text files (*.txt)", "All files (*.*)"));
            // Just the bare name is typed, yet the full path is expected, so the dialog has to
            // look in the folder of the file named so far.
            Type(FindChildOfClass(dialog, "Edit"), "chosen.txt");
            SavePicture(dialog, "browse_file");
            ::PostMessageA(dialog, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
        });
        PressButton(page.Window(), "Browse...");
        EXPECT_EQ(page.Page->Apply(), S_OK);
        EXPECT_EQ(first.Get("LocaleFileName").Text(), confirm ? chosen : old);
    }

    const ActiveXControl& second = Place("FileDictionary");
    // The page is already active and must refresh its field at once, without another Open. The
    // Apply after it must not carry the first control's name over to the second.
    page.Edit(second);
    EXPECT_EQ(TextOf(page.Field()), "");
    page.Page->Apply();
    EXPECT_EQ(second.Get("LocaleFileName").Text(), "");
}

TEST_F(Pages, WriteWhatTheUserChangedIntoEveryControlTheyAreGiven) {
    const ActiveXControl& first = m_form.Embed("QoFileDictionary.Ctrl", "First");
    const ActiveXControl& second = m_form.Embed("QoFileDictionary.Ctrl", "Second");
    first.Put("Options", 5);
    second.Put("Options", 8);
    first.Put("FileName", "first.txt");
    second.Put("FileName", "second.txt");

    HostedPage options(PagesOf(first)[0]);
    options.Edit({&first, &second});
    ASSERT_EQ(options.Open(), S_OK);
    // With several controls the page shows the values of the first one.
    EXPECT_EQ(TextOf(options.Field()), "5");
    EXPECT_EQ(options.Page->Apply(), S_OK);
    EXPECT_EQ(second.Get("Options"), 8) << "nothing was changed";
    // Each control takes the members that were changed, and keeps the others.
    PressButton(options.Window(), "qodoAutoTranslate  (2)");
    PressButton(options.Window(), "qodoUpdateLocaleVariables  (1)");
    EXPECT_EQ(options.Page->Apply(), S_OK);
    // The presses set 2 and clear 1. The first control goes from 5 to 5 + 2 - 1 = 6; the second
    // goes from 8 to 8 + 2 = 10, as it never had the 1. The 4 of the first and the 8 of the second
    // stay where they were.
    EXPECT_EQ(std::pair(first.Get("Options"), second.Get("Options")), std::pair(Value(6), Value(10)));
    PressButton(options.Window(), "qodoUpdateLocaleVariables  (1)");
    EXPECT_EQ(options.Page->Apply(), S_OK);
    // Now only the 1 is set again, which makes 6 + 1 = 7 and 10 + 1 = 11.
    EXPECT_EQ(std::pair(first.Get("Options"), second.Get("Options")), std::pair(Value(7), Value(11)));

    HostedPage names(PagesOf(first)[1]);
    names.Edit({&first, &second});
    ASSERT_EQ(names.Open(), S_OK);
    EXPECT_EQ(TextOf(names.Field()), "first.txt");
    // The field shows the first name, but it was not touched, so the second control must keep its
    // own.
    EXPECT_EQ(names.Page->Apply(), S_OK);
    EXPECT_EQ(second.Get("FileName").Text(), "second.txt");
    Type(names.Field(), "shared.txt");
    EXPECT_EQ(names.Page->Apply(), S_OK);
    EXPECT_EQ(std::pair(first.Get("FileName").Text(), second.Get("FileName").Text()),
              std::pair("shared.txt"s, "shared.txt"s));
}

TEST_F(Pages, TargetsAreSavedOnceAndNamedInEveryTranslatorTheyAreGiven) {
    const ActiveXControl& first = PlaceWithDefaultTable();
    const ActiveXControl& second = m_form.Embed("QoTranslator.Ctrl", "Other");
    HostedPage page(PagesOf(first)[0]);
    page.Edit({&first, &second});
    ASSERT_EQ(page.Open(), S_OK);
    EXPECT_THAT(LinesOf(page.List(0)), ElementsAre("LABEL", "LISTBOX"));

    Type(page.Field(), m_folder.PathOf("new.dat"));
    EnterPath(page, "Add...", "Text", "TEXTBOX");
    // One watcher for one question: both translators are served by a single save.
    const OnNextWindow user = Answer("Create the file", "&Yes");
    EXPECT_EQ(page.Page->Apply(), S_OK);
    EXPECT_EQ(page.Page->IsPageDirty(), S_FALSE);
    EXPECT_THAT(m_folder.Read("new.dat"), HasSubstr("=TEXTBOX\r\nText\r\n"));
    // Both translators name the new file, though the entry was added just once on the page.
    EXPECT_EQ(std::pair(first.Get("Targets").Text(), second.Get("Targets").Text()),
              std::pair(m_folder.PathOf("new.dat"), m_folder.PathOf("new.dat")));
}

TEST_F(Pages, TargetsAreAddedEditedDeletedAndLoaded) {
    const HostedPage page(PlaceWithDefaultTable(), 0);
    EXPECT_THAT(LinesOf(page.List(0)), ElementsAre("LABEL", "LISTBOX"));
    // Choosing a type in the first list fills the second list with its entries.
    ChooseLine(page.List(0), 1);
    EXPECT_THAT(LinesOf(page.List(1)), ElementsAre("List(), ListCount", "ToolTipText"));
    // There is nothing to delete until an entry is chosen in the second list.
    EXPECT_FALSE(::IsWindowEnabled(FindChild(page.Window(), "Delete")));
    EnterPath(page, "Add...", "Text", "TEXTBOX");
    EXPECT_THAT(TextsOf(page.Window()), Contains("Target Properties (modified)"));
    // The new type becomes the chosen one, so the second list shows its single entry.
    EXPECT_THAT(LinesOf(page.List(1)), ElementsAre("Text"));

    ChooseLine(page.List(0), 0);
    ChooseLine(page.List(1), 0);
    // The trailing comma makes the path invalid, and the entry must then stay as it was.
    EnterPath(page, "Edit...", "Caption,");
    EXPECT_THAT(LinesOf(page.List(1)), ElementsAre("Caption")) << "the new path did not parse";
    EnterPath(page, "Edit...", "Font.Name");
    // LABEL had no other entry, so replacing it moves the type to the end, as if it had been
    // removed and added anew.
    EXPECT_THAT(LinesOf(page.List(0)), ElementsAre("LISTBOX", "TEXTBOX", "LABEL"));
    EXPECT_THAT(LinesOf(page.List(1)), ElementsAre("Font.Name"));

    ChooseLine(page.List(1), 0);
    PressButton(page.Window(), "Delete");
    // Deleting the last entry of a type removes the type too, and no other type is chosen in its
    // place.
    EXPECT_THAT(LinesOf(page.List(0)), ElementsAre("LISTBOX", "TEXTBOX"));
    EXPECT_THAT(LinesOf(page.List(1)), IsEmpty());
    // Reads the default file again and drops the changes made on the page, which were never
    // applied.
    PressButton(page.Window(), "Use Default");
    EXPECT_THAT(LinesOf(page.List(0)), ElementsAre("LABEL", "LISTBOX"));

    const std::string other = m_folder.Write("other.dat", "FORMAT=01.00\r\n=Frame\r\nCaption\r\n");
    const auto user = Confirming([&](HWND dialog) { TypeInto(dialog, edt1, other); });
    PressButton(page.Window(), "Browse...");
    EXPECT_EQ(TextOf(page.Field()), other);
    EXPECT_THAT(LinesOf(page.List(0)), ElementsAre("FRAME"));
}

TEST_F(Pages, TargetsAreSavedOnlyWhenConfirmedAndSurviveAFailure) {
    const ActiveXControl& translator = PlaceWithDefaultTable();
    const std::string file = m_folder.PathOf("QOTARGET.DAT");
    const HostedPage page(translator, 0);
    EXPECT_EQ(TextOf(page.Field()), file);
    // Nothing was changed, so Apply neither asks nor writes, and the property keeps "(default)"
    // instead of the path in the field.
    EXPECT_EQ(page.Page->Apply(), S_OK);
    EXPECT_EQ(translator.Get("Targets").Text(), "(default)");

    EnterPath(page, "Add...", "Text", "TEXTBOX");
    {
        // Declining is not a failure: Apply succeeds, yet the file keeps its contents.
        const OnNextWindow user = Answer("Overwrite Targets file " + file + "?", "Cancel");
        EXPECT_EQ(page.Page->Apply(), S_OK);
        EXPECT_EQ(m_folder.Read("QOTARGET.DAT"), kTable);
    }
    {
        // The folder does not exist, so the file cannot be written even after the user has agreed
        // to create it.
        Type(page.Field(), m_folder.PathOf("missing\\new.dat"));
        // The question and the error both come up within one Apply, so both watchers have to be
        // ready beforehand.
        const OnNextWindow question = Answer("Targets file does not exist. Create the file ", "&Yes");
        const OnNextWindow error = Answer("missing", "&Yes");
        EXPECT_EQ(page.Page->Apply(), E_FAIL);
        // The page stays dirty and keeps its entries after the failure, so the Apply below can
        // save them under another name.
        EXPECT_EQ(page.Page->IsPageDirty(), S_OK);
        EXPECT_EQ(translator.Get("Targets").Text(), "(default)");
    }
    Type(page.Field(), m_folder.PathOf("new.dat"));
    const OnNextWindow user = Answer("Create the file", "&Yes");
    EXPECT_EQ(page.Page->Apply(), S_OK);
    EXPECT_THAT(m_folder.Read("new.dat"), HasSubstr("=TEXTBOX\r\nText\r\n"));
    EXPECT_EQ(translator.Get("Targets").Text(), m_folder.PathOf("new.dat"));
}

TEST_F(Pages, WithoutADefaultFileTheTranslatorKeepsTheTargets) {
    const ActiveXControl& translator = Place("Translator");
    const HostedPage page(translator, 0);
    {
        // No RootDir was set in this test, so there is no default file to be found.
        const OnNextWindow user = Answer("4.2\\RootDir\rRegistry entry for default targets file not found.", "OK");
        PressButton(page.Window(), "Use Default");
    }
    EnterPath(page, "Add...", "Text", "TEXTBOX");
    EXPECT_EQ(page.Page->Apply(), S_OK);
    // No file is named, so the entries are kept in the translator itself and come out in its saved
    // text.
    EXPECT_THAT(translator.Save(), HasSubstr("=TEXTBOX"));
}

TEST_F(Pages, EmptyingOneTranslatorsTargetsLeavesAnothersAlone) {
    const ActiveXControl& first = Place("Translator");
    // The file is deleted right after it has been read, which leaves the translator's own copy as
    // the one source of the FRAME entry.
    first.Put("Targets", m_folder.Write("first.dat", "FORMAT=01.00\r\n=FRAME\r\nCaption\r\n"));
    ::DeleteFileA(m_folder.PathOf("first.dat").c_str());

    const HostedPage page(PlaceWithDefaultTable(), 0);
    // Empties the targets of the second translator alone. If the two shared one table, the first
    // would lose its FRAME entry here and could not read it again.
    Type(page.Field(), "");
    EXPECT_EQ(page.Page->Apply(), S_OK);
    EXPECT_THAT(first.Save(), HasSubstr("=FRAME"));
}

}  // namespace
}  // namespace lingotrove::test
