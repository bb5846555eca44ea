/*
 * Sets up a dictionary and a translator on a form in design mode, working through the system's
 * property frame as a user would, and keeps what Save returns for both. The first test feeds that
 * saved text to a new form after the source files have been deleted, and checks which captions are
 * translated. The second test draws eight controls in turn into one memory bitmap and compares
 * their pixels.
 */
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "end_to_end/design_time/frames.h"
#include "support/gui.h"
#include "support/pictures.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using testing::HasSubstr;

// Put into the dictionary's Storage before saving, because the tables must travel in the saved
// text once their files are gone.
constexpr int kEmbeddedStorage = 1;

/// The value behind a line of the list that a property browser offers.
Value PredefinedValue(const ActiveXControl& control, DISPID id, std::string_view line) {
    // The control allocates both arrays and the strings, and the caller frees them. The loop
    // therefore runs on after a match instead of returning early, or the remaining strings would
    // leak. If no line matches, the value comes back as it was constructed.
    const ComPtr<IPerPropertyBrowsing> browsing = Require<IPerPropertyBrowsing>(control.Control().Dispatch());
    CALPOLESTR lines{};
    CADWORD cookies{};
    Check(browsing->GetPredefinedStrings(id, &lines, &cookies));
    Value value;
    for (ULONG index = 0; index < lines.cElems; ++index) {
        if (Narrow(lines.pElems[index]) == line) {
            Check(browsing->GetPredefinedValue(id, cookies.pElems[index], value.Receive()));
        }
        ::CoTaskMemFree(lines.pElems[index]);
    }
    ::CoTaskMemFree(lines.pElems);
    ::CoTaskMemFree(cookies.pElems);
    return value;
}

// Climbs from the page to its top-level window, so that the picture shows the whole frame with its
// tabs and buttons.
void PictureOfFrame(HWND page, const std::string& name) {
    SavePicture(::GetAncestor(page, GA_ROOT), name);
}

// The text that Save gave for both controls, in the form that Embed takes as its third argument.
struct SavedForm {
    std::string Dictionary;
    std::string Translator;
};

/// The files are gone when this returns.
SavedForm DesignForm() {
    const TemporaryFolder folder;
    // The order matters: tab 1 is given files[0], the texts, and tab 2 is given files[1], the
    // languages. Tabs 0 and 3 are only pictured.
    const std::string files[]{
        folder.Write("texts.txt", "Name\tNom\tVorname\r\nYour name\tVotre nom\tIhr Name\r\n"),
        folder.Write("languages.txt",
                     "English\tEnglish\t9\t1\t1\t\t0\t0\t0\t1252\r\n"
                     "French\tFrancais\t12\t1\t1\t\t0\t0\t0\t1252\r\n"
                     "German\tDeutsch\t7\t1\t1\t\t0\t0\t0\t1252\r\n"),
    };
    Form form("frmMain", "", {.Designing = true});
    ActiveXControl& dictionary = form.Embed("QoFileDictionary.Ctrl", "Dictionary");
    ActiveXControl& translator = form.Embed("QoTranslator.Ctrl", "Translator");

    EditInSystemFrame(dictionary, [&](int tab, HWND page) {
        if (tab == 1 || tab == 2) {
            Type(FindChildOfClass(page, "Edit"), files[tab - 1]);
        }
        PictureOfFrame(page, "dictionary_page_" + std::to_string(tab));
    });
    // Follows the frame, which has by then applied the name of the file that lists German.
    dictionary.Put("Language", PredefinedValue(dictionary, 25, "German - 2"));
    dictionary.Put("Storage", kEmbeddedStorage);

    // The question comes when the Targets page is applied.
    std::optional<OnNextWindow> confirmation;
    EditInSystemFrame(translator, [&](int tab, HWND page) {
        if (tab == 0) {
            // This file is not there yet, which is what brings up the question about creating it.
            Type(FindChildOfClass(page, "Edit"), folder.PathOf("targets.dat"));
            // The watcher has to be in place before the button is pressed, since the editor opens
            // during the press.
            const OnNextWindow user([](HWND editor) {
                Type(FindChildOfClass(editor, "Edit", 0), "Caption");
                Type(FindChildOfClass(editor, "Edit", 1), "Label");
                SavePicture(editor, "entry_editor");
                PressButton(editor, "OK");
            });
            PressButton(page, "Add...");
        } else {
            PressButton(page, "qotoTranslateSystemMenu  (128)");
        }
        PictureOfFrame(page, "translator_page_" + std::to_string(tab));
        if (tab == 0) {
            // EditInSystemFrame applies the page after this callback has returned, so a watcher
            // local to the callback would be gone before the question appears. It is created last,
            // once the entry editor has been dealt with by its own watcher.
            confirmation.emplace([](HWND box) {
                EXPECT_THAT(TextsOf(box), testing::Contains(HasSubstr("does not exist. Create the file")));
                PressButton(box, "&Yes");
            });
        }
    });
    // Both strings are built before the locals are destroyed, so the controls are saved while the
    // folder and its files still exist.
    return {dictionary.Save(), translator.Save()};
}

TEST(Designer, AFormThatWasSetUpInThePropertyFrameIsTranslatedWithoutItsFiles) {
    const SavedForm saved = DesignForm();

    Form form("frmMain");
    const Extender& label = form.Add("Label", "lblName", "Your name");
    const Extender& button = form.Add("CommandButton", "cmdName", "Your name");
    form.Embed("QoFileDictionary.Ctrl", "Dictionary", saved.Dictionary);
    const ActiveXControl& translator = form.Embed("QoTranslator.Ctrl", "Translator", saved.Translator);
    translator.Call("Translate");

    // The caption is the first column of the second row in texts.txt, and the German text is the
    // third column of that row.
    EXPECT_EQ(label.Get("Caption").Text(), "Ihr Name");
    EXPECT_EQ(button.Get("Caption").Text(), "Your name") << "only labels are targets";
    // One box worth 128 was pressed in the frame, so the options differ from a new translator's in
    // that bit alone. The exclusive or holds whether the box starts out checked or not.
    EXPECT_EQ(translator.Get("Options").Int(), form.Embed("QoTranslator.Ctrl", "New").Get("Options").Int() ^ 128);
}

TEST(Designer, EachControlPaintsAnIconOfItsOwn) {
    constexpr int kSide = 28;
    Form form("frmMain", "", {.Designing = true});
    const Unique<HDC, &::DeleteDC> context(::CreateCompatibleDC(nullptr));
    // At 32 bits a pixel the rows need no padding, so the picture takes exactly 28 * 28 * 4 = 3136
    // bytes.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* pixels = nullptr;
    const Unique<HBITMAP, &::DeleteObject> bitmap(
        ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // The old bitmap is put back at the end because GDI does not delete a bitmap that is still
    // selected into a context.
    HGDIOBJ previous = ::SelectObject(context.get(), bitmap.get());

    std::set<std::string> icons;
    for (const std::string kind : {"Translator", "BinaryDictionary", "DBDictionary", "FileDictionary", "UserDictionary",
                                   "TestDictionary", "ServerDictionary", "ODBCDictionary"}) {
        const RECTL place{0, 0, kSide, kSide};
        const auto view = Require<IViewObject>(form.Embed("Qo" + kind + ".Ctrl", kind).Control().Dispatch());
        // GDI may hold drawing back in a batch, so the flush that follows is needed before the
        // memory behind the bitmap is read directly.
        Check(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, context.get(), &place, nullptr, nullptr, 0));
        ::GdiFlush();
        EXPECT_EQ(::GetPixel(context.get(), 2, 2), RGB(0xC0, 0xC0, 0xC0)) << kind << " has no bitmap";
        EXPECT_EQ(::GetPixel(context.get(), kSide - 2, 9), RGB(0x80, 0x80, 0x80)) << kind << " has no right border";
        // The length is passed because pixel data may contain zero bytes. Inserting fails when an
        // earlier control has painted exactly the same picture.
        EXPECT_TRUE(icons.emplace(static_cast<const char*>(pixels), kSide * kSide * 4).second) << kind;
    }
    ::SelectObject(context.get(), previous);
}

}  // namespace
}  // namespace lingotrove::test
