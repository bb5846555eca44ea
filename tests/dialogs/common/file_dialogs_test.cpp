/*
 * Tests the open and save dialogs on live windows and, without any window, the splitting of the
 * API's result buffer, the folder property and the reading of stored components. The window tests
 * share a fixture with a temporary folder holding one file, and a scripted user works in the
 * dialog while Execute runs. Helper functions read what has no plain window text: the list's
 * column headers and the toolbar's tooltips.
 */
#include "dialogs/common/file_dialogs.h"

#include <commctrl.h>

#include "dialogs/common/german_dialogs.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr int kNameBox = edt1;
constexpr int kTypeList = cmb1;

class FileDialog : public GermanDialogs {
protected:
    FileDialog() {
        // The cast gives both list elements one type, as the loop's list cannot mix pointers to
        // two classes.
        for (TQoOpenDialog* dialog : {&open, static_cast<TQoOpenDialog*>(&save)}) {
            dialog->SetInitialDir(folder.Path());
            // Pairs of description and pattern, separated by bars; the type list shows just the
            // descriptions.
            dialog->Filter = "Texts|*.txt|All|*.*";
            dialog->Options = {ofShowHelp, ofNoChangeDir};
        }
    }

    // Must stay ahead of the next member, whose initialiser writes a file into this folder.
    const TemporaryFolder folder;
    const std::string letter = folder.Write("my letter.txt", "");
    TQoOpenDialog open;
    TQoSaveDialog save;
};

// Reads the captions from the header control inside the list view. Captions longer than 63
// characters would be cut by the buffer.
std::vector<std::string> ColumnsOf(HWND dialog) {
    HWND list = FindChildOfClass(dialog, WC_LISTVIEWA);
    HWND header = ListView_GetHeader(list);
    std::vector<std::string> columns;
    for (int index = 0; index < Header_GetItemCount(header); ++index) {
        char text[64]{};
        HDITEMA item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        Header_GetItem(header, index, &item);
        columns.emplace_back(text);
    }
    return columns;
}

// Asks for a tooltip as a toolbar would, with a notification sent straight to the dialog. Only the
// structure's own text field is read; it starts zeroed, so a tool that gets no answer yields an
// empty text.
std::wstring TooltipOf(HWND dialog, UINT_PTR tool) {
    NMTTDISPINFOW request{};
    request.hdr = {dialog, tool, TTN_NEEDTEXTW};
    ::SendMessageA(dialog, WM_NOTIFY, tool, reinterpret_cast<LPARAM>(&request));
    return request.szText;
}

TEST_F(FileDialog, InExplorerStyleTranslatesItemsAndColumnsAndNothingThatSharesAnIdentifier) {
    const auto opener = Cancelling([](HWND dialog) {
        ExpectTexts(dialog, "open", L"Öffnen",
                    {{IDOK, L"Ö&ffnen"},
                     {IDCANCEL, L"Abbrechen"},
                     {1038, L"&Hilfe"},
                     {1040, L"Schreib&geschützt öffnen"},
                     {1089, L"Datei&typ:"},
                     {1090, L"Datei&name:"},
                     {1091, L"Suchen &in:"}});
        EXPECT_THAT(ColumnsOf(dialog),
                    ElementsAre("Dateiname", ToAnsi(L"Größe"), "Typ", ToAnsi(L"Geändert"), "Attribute"));
        // Another control may share the button's identifier. Exactly one may carry the button's
        // text.
        EXPECT_THAT(TextsOf(dialog), testing::Contains(ToAnsi(L"Ö&ffnen")).Times(1));
    });
    EXPECT_FALSE(open.Execute());

    const auto saver = Cancelling([](HWND dialog) {
        // Starts the button from the wording of an open dialog; in a save dialog it must still end
        // up as "&Speichern".
        TypeInto(dialog, IDOK, "&Open");
        ExpectTexts(dialog, "save", L"Speichern unter",
                    {{IDOK, L"&Speichern"}, {1089, L"Als &Typ:"}, {1091, L"Ablegen &in:"}});
    });
    EXPECT_FALSE(save.Execute());
}

TEST_F(FileDialog, InOldStyleTranslatesItemsAndTheCallersTitle) {
    open.Options.Include(ofOldStyleDialog);
    const auto opener = Cancelling([](HWND dialog) {
        ExpectTexts(dialog, "open_old", L"Öffnen",
                    {{IDOK, L"OK"},
                     {1040, L"Nur &lesen"},
                     {1089, L"Aufgelisteter &Typ:"},
                     {1090, L"Datei&name:"},
                     {1091, L"Lauf&werke:"},
                     {65535, L"&Ordner:"}});
    });
    EXPECT_FALSE(open.Execute());

    save.Options.Include(ofOldStyleDialog);
    // A title set by the caller goes through the dictionary as well, and "Copies" becomes
    // "Exemplare".
    save.Title = "Copies";
    const auto saver = Cancelling([](HWND dialog) {
        ExpectTexts(dialog, "save_old", L"Exemplare", {{1089, L"Speichern als &Typ:"}});
    });
    EXPECT_FALSE(save.Execute());
}

TEST_F(FileDialog, AnswersTooltipsInTheLanguagesCodePageAndCutsThemToFit) {
    // The Russian text is stored in code page 1251, so the wide tooltip comes out right only if it
    // is converted by the language's code page and not by the system's.
    dictionary.Add({"List", "", ToAnsi(L"Список", 1251)});
    dictionary.Add({"Details", "", std::string(200, 'x')});
    dictionary.SetLanguage(kRussian);
    const auto user = Cancelling([](HWND dialog) {
        EXPECT_EQ(TooltipOf(dialog, 0xA003), L"Список");
        // The field has room for 80 characters, of which the last is the terminator, so 79 of the
        // 200 remain.
        EXPECT_EQ(TooltipOf(dialog, 0xA004), std::wstring(79, L'x'));
        EXPECT_EQ(TooltipOf(dialog, 0xA005), L"");
    });
    open.Execute();
}

TEST_F(FileDialog, TellsWhatTheUserDoesAndGivesWhatWasChosen) {
    std::vector<std::string> events;
    open.OnShow = [&](auto&) { events.emplace_back("show"); };
    open.OnFolderChange = [&](auto&) { events.emplace_back("folder"); };
    open.OnTypeChange = [&](auto&) { events.push_back("type " + std::to_string(open.FilterIndex())); };
    open.OnClose = [&](auto&) { events.emplace_back("close"); };
    const auto user = Confirming([&](HWND dialog) {
        EXPECT_THAT(LinesOf(ItemOf(dialog, kTypeList)), ElementsAre("Texts", "All"));
        Pick(dialog, kTypeList, 1);
        // Choosing the same type again must raise no second event; the list below has "type 2"
        // just once.
        Pick(dialog, kTypeList, 1);
        // Ticks the read-only box, which comes back as ofReadOnly in the options.
        Click(dialog, chx1);
        TypeInto(dialog, kNameBox, "my letter.txt");
        // While the dialog is still open, the typed name is already given as a full path.
        EXPECT_EQ(open.FileName(), letter);
    });
    ASSERT_TRUE(open.Execute());

    EXPECT_THAT(events, ElementsAre("show", "folder", "type 2", "close"));
    EXPECT_EQ(open.Handle(), nullptr);
    EXPECT_EQ(open.FileName(), letter);
    EXPECT_THAT(open.Files.Lines(), ElementsAre(letter));
    // The script picked entry 1 of the list, counted from 0; the filter index counts from 1.
    EXPECT_EQ(open.FilterIndex(), 2);
    EXPECT_EQ(open.Options, (TOpenOptions{ofShowHelp, ofNoChangeDir, ofReadOnly}));
}

// The box receives at most MAX_PATH - 1 = 259 of the 1000 characters. As the user cancels, the
// property keeps the full name and not the cut one.
TEST_F(FileDialog, CutsAnOverLongNameAndKeepsItWhenCancelled) {
    const std::string name(1000, 'n');
    save.SetFileName(name);
    const auto user = Cancelling([](HWND dialog) { EXPECT_EQ(ItemText(dialog, kNameBox).size(), MAX_PATH - 1); });
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName(), name);
}

TEST(FileDialogResult, IsSplitIntoPathsOnlyWhenSeveralFilesWereChosen) {
    constexpr DWORD kMany = OFN_ALLOWMULTISELECT;
    // One result as the API leaves it: the flags, the raw buffer with its embedded nulls, and the
    // offset of the file name within it.
    struct Case {
        DWORD flags;
        std::string buffer;
        WORD nameOffset;
        std::vector<std::string> files;
    };
    // The character before the offset decides. In "C:\Dir", null, "a b.txt" the offset 7 follows a
    // null, so names are joined to the folder; in "C:\My Dir\a b" the offset 10 follows a
    // backslash, so it is one path, spaces included. Old-style lists are separated by spaces
    // instead. Names that carry a path of their own are not joined, a root gets no second
    // backslash, and whatever follows the end of the list is ignored. The loop copies each case
    // because the record needs a writable buffer.
    for (Case each : std::vector<Case>{
             {kMany | OFN_EXPLORER,
              "C:\\Dir\0a b.txt\0D:\\b.txt\0\\c\0\0stale"s,
              7,
              {"C:\\Dir\\a b.txt", "D:\\b.txt", "\\c"}},
             {kMany | OFN_EXPLORER, "C:\\\0a\0b\0\0"s, 4, {"C:\\a", "C:\\b"}},
             {kMany | OFN_EXPLORER, "C:\\My Dir\\a b\0\0"s, 10, {"C:\\My Dir\\a b"}},
             {OFN_EXPLORER, "C:\\a\0stale\0\0"s, 3, {"C:\\a"}},
             {kMany, "C:\\Dir a b\0\0"s, 7, {"C:\\Dir\\a", "C:\\Dir\\b"}},
             {kMany, "C:\\My Dir\\a b\0\0"s, 10, {"C:\\My Dir\\a b"}},
             {0, "C:\\My Dir\\a b\0\0"s, 0, {"C:\\My Dir\\a b"}},
         }) {
        OPENFILENAMEA record{};
        record.Flags = each.flags;
        record.lpstrFile = each.buffer.data();
        record.nMaxFile = each.buffer.size();
        record.nFileOffset = each.nameOffset;
        EXPECT_EQ(ChosenFiles(record), each.files);
    }
}

// "C:\Data\" loses its backslash, while "C:\" and "\" would mean something else without theirs. An
// empty folder stays empty.
TEST(FileDialogFolder, LosesItsLastBackslashUnlessItIsARoot) {
    TQoOpenDialog dialog;
    for (const auto& [given, kept] : {std::pair{"C:\\", "C:\\"}, {"C:\\Data\\", "C:\\Data"}, {"\\", "\\"}, {"", ""}}) {
        dialog.SetInitialDir(given);
        EXPECT_EQ(dialog.InitialDir(), kept);
    }
}

TEST(StoredFileDialog, IsReadThoughItHasAPropertyThatIsNoLongerUsed) {
    // Writes a stream like that of a dialog which still had this property, so that the current
    // class has to read past it. The options and the file name must arrive unharmed.
    struct FormerDialog : TQoSaveDialog {
        void DefineProperties(TFiler& filer) override {
            filer.DefineProperty(
                "FileEditStyle", nullptr, [](TWriter& writer) { writer.WriteString("fsEdit"); }, true);
        }
    } stored;
    stored.Options = {ofNoDereferenceLinks};
    stored.SetFileName("letter.txt");
    TWriter writer;
    writer.WriteComponent(stored, nullptr);

    TQoSaveDialog loaded;
    TReader(writer.Bytes()).ReadComponent(loaded);
    EXPECT_EQ(loaded.Options, stored.Options);
    EXPECT_EQ(loaded.FileName(), "letter.txt");
}

TEST(FileDialogCp932, TakesNoSecondByteForABackslashOrABar) {
    // In code page 932 the second byte of this character is 0x5C, the code of a backslash. A check
    // of the last byte alone would cut the character in half.
    const std::string endsLikeBackslash = ToAnsi(L"C:\\表");
    // The second byte here is 0x7C, the code of the bar that separates filter entries.
    const std::string endsLikeBar = ToAnsi(L"ポ");
    TQoOpenDialog dialog;
    dialog.SetInitialDir(endsLikeBackslash);
    EXPECT_EQ(dialog.InitialDir(), endsLikeBackslash);

    dialog.SetInitialDir("");
    // A split by bytes would break the description in two. The closing bar must not add an empty
    // entry to the list either.
    dialog.Filter = endsLikeBar + "|*.txt|";
    const auto user =
        Cancelling([&](HWND shown) { EXPECT_THAT(LinesOf(ItemOf(shown, kTypeList)), ElementsAre(endsLikeBar)); });
    dialog.Execute();
}

}  // namespace
}  // namespace lingotrove::test
