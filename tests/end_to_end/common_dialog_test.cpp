/*
 * Drives the QoCommonDialog control on a translated form, from the fields of a scripted host
 * object to the system's dialogs and back. A test fills the host's fields, sets up a simulated
 * user for the next dialog, and then calls a Show method or puts Action; the call blocks until the
 * user is done, so the user must exist first. Afterwards the test reads the choice from the same
 * host fields. The control has to show its dialogs itself, and the host's own Show methods fail
 * the test.
 */
#include <windows.h>

#include <commdlg.h>

#include <gmock/gmock.h>

#include "container/scriptable.h"
#include "end_to_end/translated_form.h"
#include "support/engine/utf16.h"
#include "support/pictures.h"
#include "support/printers.h"
#include "support/system_dialog.h"

namespace lingotrove::test {
namespace {

using testing::StartsWith;

constexpr int kNameBox = edt1;

/// The control, with a common-dialog object and a printer object like those of Visual Basic.
class CommonDialogControl : public TranslatedForm {
protected:
    CommonDialogControl() {
        for (const char* member : {"ShowOpen", "ShowSave", "ShowColor", "ShowFont", "ShowPrinter"}) {
            host->Method(member, [] { ADD_FAILURE() << "The host's own dialog was asked for"; });
        }
        // The host object has no EndDoc, and a later test passes it as the printer to see it
        // refused.
        printer->Method("EndDoc", [] {});
        control.Set("CommonDialog", host);
        control.Set("Printer", printer);
        dictionary.Call("Open");
    }

    // Shows a dialog, cancels it and returns its title, which stays empty if no dialog appears.
    std::string TitleShownBy(const std::function<void()>& show) {
        std::string title;
        const auto user = Cancelling([&](HWND dialog) { title = TextOf(dialog); });
        show();
        return title;
    }

    // Also checks that a cancelled ShowOpen returns false rather than raising an error, which
    // holds while the host does not set CancelError.
    std::string TitleOfOpen() {
        return TitleShownBy([&] { EXPECT_EQ(control.Call("ShowOpen"), false); });
    }

    const ComPtr<Scriptable> host = Make<Scriptable>("CommonDialog");
    const ComPtr<Scriptable> printer = Make<Scriptable>("Printer");
    // A reference to a control on the form, which can be unloaded in the middle of a test; it must
    // not be used after that.
    ActiveXControl& control = form.Embed("QoCommonDialog.Ctrl", "Dialogs");
};

// Adds installed printers, with "Office" as the default. They are a member of this class, so they
// are set up after the base class has already created the control.
class CommonDialogControlAlone : public CommonDialogControl {
protected:
    // The property holds the handle as a 32-bit number, which LongToHandle extends to the size of
    // a pointer. Each call reads the property anew, so it follows a context that the control has
    // replaced.
    HDC Context() const { return static_cast<HDC>(LongToHandle(control.Get("hDC").Int())); }

    const InstalledPrinters printers;
};

/// The print dialog's check boxes and radio buttons, with their captions in English, Russian and Japanese.
constexpr struct {
    int id;
    // Indexed by language number: 0 is English, 1 Russian and 2 Japanese, in the same order as the
    // rows of the language file below.
    const wchar_t* texts[3];
} kMarkedItems[]{
    {chx1, {L"Print to fi&le", L"Печать в &файл", L"ファイルへ出力(&L)"}},
    {chx2, {L"C&ollate", L"Раз&обрать по копиям", L"部単位で印刷(&O)"}},
    {rad1, {L"&All", L"&Все", L"すべて(&A)"}},
    {rad2, {L"&Selection", L"В&ыделенный фрагмент", L"選択した部分(&S)"}},
    {rad3, {L"Pa&ges", L"С&траницы", L"ページ(&G)"}},
};

std::wstring WideTextOf(HWND window) {
    // GetWindowTextW also writes a terminating null, hence the extra character. Cutting to the
    // returned count drops it again, and also helps when the reported length was too high; an
    // empty caption gives an empty string.
    std::wstring text(::GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(::GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

/// The width that a button's caption takes in the button's own font, the prefix character left out.
int CaptionWidth(HWND button) {
    const HDC context = ::GetDC(button);
    const HGDIOBJ previous =
        ::SelectObject(context, reinterpret_cast<HGDIOBJ>(::SendMessageA(button, WM_GETFONT, 0, 0)));
    // The wide call measures the caption without a detour through the code page. DT_CALCRECT only
    // fills in the rectangle, which starts at 0, so its right edge is the width.
    RECT bounds{};
    ::DrawTextW(context, WideTextOf(button).c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(context, previous);
    ::ReleaseDC(button, context);
    return bounds.right;
}

/// Whether a window reaches as far as the room beside it allows: to the next window on its row, or to the frame of a
/// window that holds it.
bool FillsItsRoom(HWND item) {
    const RECT bounds = BoundsOf(item);
    const int frame = ::GetSystemMetrics(SM_CXEDGE);
    // A group box is a sibling of the buttons it surrounds, not their parent, so the siblings
    // include both neighbours and frames.
    for (HWND other : ChildrenOf(::GetAncestor(item, GA_PARENT))) {
        const RECT beside = BoundsOf(other);
        // Two windows are on one row if their heights overlap at all: 40 to 56 and 50 to 70 do,
        // since 50 < 56 and 40 < 70.
        const bool onRow = other != item && beside.top < bounds.bottom && bounds.top < beside.bottom;
        const bool holds = beside.left <= bounds.left && bounds.right <= beside.right;
        // Inside a frame that ends at 300 with an edge of 2, the item must end at 298; before a
        // neighbour that starts at 300, it must end at 300 exactly.
        if (onRow && (holds ? beside.right - frame == bounds.right : beside.left == bounds.right)) {
            return true;
        }
    }
    return false;
}

/// The print dialog in a language of a UTF-16 table, whose script the process's code page must have.
class PrintDialogInScript : public CommonDialogControlAlone {
protected:
    // Builds a dictionary from kMarkedItems, switches to `language` and checks the boxes while the
    // print dialog is open. The number selects the row of the language file and the expected text
    // alike.
    void ExpectEveryBoxWidenedForItsCaption(int language, std::string_view picture) {
        std::wstring table;
        for (const auto& item : kMarkedItems) {
            table += std::wstring(item.texts[0]) + L"\t" + item.texts[1] + L"\t" + item.texts[2] + L"\r\n";
        }
        // The open dictionary is closed before its files and language change, and opened again
        // once they are all set.
        dictionary.Call("Close");
        dictionary.Put("LanguageFileName", folder.Write("scripts.txt",
                                                        "Native\tNative\t0\t\t0\r\n"
                                                        "Russian\tRussian\t25\t1\t1\t\t0\t0\t204\r\n"
                                                        "Japanese\tJapanese\t17\t1\t1\t\t12\t0\t128\r\n"));
        // UTF-16 lets one file hold Russian and Japanese side by side, which no single one of the
        // two code pages could.
        dictionary.Put("FileName", folder.Write("boxes.txt", Utf16File(table)));
        dictionary.Put("Language", language);
        dictionary.Call("Open");

        host->Field("Flags", PD_PAGENUMS | PD_SELECTION).Field("Min", 1).Field("Max", 9);
        const auto user = Cancelling([&](HWND dialog) {
            SavePicture(dialog, picture);
            for (const auto& item : kMarkedItems) {
                HWND button = ItemOf(dialog, item.id);
                EXPECT_EQ(WideTextOf(button), item.texts[language]);
                // The box and the gap behind it take more than 12 pixels in any font. A box with no room for them
                // reaches what lies beside it, and covers nothing.
                const bool whole = BoundsOf(button).right - BoundsOf(button).left > CaptionWidth(button) + 12;
                // A caption of 100 pixels needs a button of at least 113. A narrower one passes
                // only if it has already taken the room up to its neighbour or frame.
                EXPECT_TRUE(whole || FillsItsRoom(button)) << Narrow(item.texts[0]);
            }
        });
        // The checks above run during this call; it returns false because the user cancels.
        EXPECT_EQ(control.Call("ShowPrinter"), false);
    }
};

using PrintDialogCp1251 = PrintDialogInScript;
using PrintDialogCp932 = PrintDialogInScript;

TEST_F(PrintDialogCp1251, WidensEveryBoxForItsCaptionInRussian) {
    ExpectEveryBoxWidenedForItsCaption(1, "print_russian");
}

TEST_F(PrintDialogCp932, WidensEveryBoxForItsCaptionInJapanese) {
    ExpectEveryBoxWidenedForItsCaption(2, "print_japanese");
}

TEST_F(CommonDialogControl, RefusesObjectsThatAreNotWhatTheyShouldBe) {
    EXPECT_EQ(control.Get("CommonDialog"), Value(host));
    // The wrong object is accepted here and refused only when a dialog needs it.
    control.Set("Printer", host);
    EXPECT_STREQ(FailureOf([&] { control.Call("ShowPrintDialog"); }).what(),
                 "Invalid QoCommonDialog.Printer object: 58");
    // ShowHelp is passed on to the host, which has no such method in this test.
    EXPECT_STREQ(FailureOf([&] { control.Call("ShowHelp"); }).what(), "Invalid QoCommonDialog.CommonDialog object: 53");

    // A value that is no object leaves the property empty, and the next dialog reports it.
    control.Put("CommonDialog", "no object");
    EXPECT_EQ(control.Get("CommonDialog").Type(), VT_EMPTY);
    const ComError error = FailureOf([&] { control.Call("ShowOpen"); });
    EXPECT_STREQ(error.what(), "Invalid QoCommonDialog.CommonDialog object: 54");
    EXPECT_EQ(error.Code, 1000);
}

TEST_F(CommonDialogControl, RunsActionsAndRaisesTheCancelErrorOnlyWhenAsked) {
    // Putting Action shows a dialog at once, and the property then keeps the number of what was
    // run.
    EXPECT_EQ(TitleShownBy([&] { control.Put("Action", 2); }), "Save As");
    EXPECT_EQ(control.Get("Action"), 2);
    // A number without an action raises nothing and reads back as 0.
    control.Put("Action", 7);
    EXPECT_EQ(control.Get("Action"), 0);

    int helped = 0;
    host->Method("ShowHelp", [&] { ++helped; });
    control.Put("Action", 6);
    EXPECT_EQ(control.Call("ShowHelp"), true);
    // One call came through Action and one through the method.
    EXPECT_EQ(helped, 2);

    // From here on a cancelled dialog raises an error instead of just returning false.
    host->Field("CancelError", true);
    const auto user = Cancelling();
    const ComError error = FailureOf([&] { control.Put("Action", 3); });
    EXPECT_STREQ(error.what(), "Cancel button pressed");
    EXPECT_EQ(error.Code, 32755);
    EXPECT_EQ(error.Source, "Lingotrove QoCommonDialog");
}

TEST_F(CommonDialogControl, OpensFilesWithTheHostsSettingsAndWritesTheChoiceBack) {
    constexpr int kFlags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_NOCHANGEDIR;
    host->Field("DialogTitle", "Orders").Field("InitDir", folder.Path() + '\\').Field("FileName", "first");
    // FilterIndex counts from 1, so 2 is "Texts".
    host->Field("Filter", "All|*.*|Texts|*.txt").Field("FilterIndex", 2).Field("Flags", kFlags);
    const auto opener = Confirming([](HWND dialog) {
        // The title went through the dictionary, while the names in the filter below stay as the
        // host gave them.
        EXPECT_EQ(TextOf(dialog), "Orders de");
        EXPECT_EQ(ItemText(dialog, kNameBox), "first");
        EXPECT_EQ(ItemText(dialog, cmb1), "Texts");
        Pick(dialog, cmb1, "All");
        TypeInto(dialog, kNameBox, R"("a.txt" "b.txt")");
    });
    EXPECT_EQ(control.Call("ShowOpen"), true);
    // With several files chosen, the host gets the folder and then the bare names, separated by
    // spaces.
    EXPECT_EQ(host->Get("FileName"), folder.Path() + " a.txt b.txt");
    EXPECT_EQ(host->Get("FilterIndex"), 1);
    EXPECT_EQ(host->Get("Flags"), kFlags);

    host->Field("FileName", "new order")
        .Field("DefaultExt", "ord")
        .Field("FilterIndex", 2)
        .Field("Flags", OFN_NOCHANGEDIR);
    const auto saver = Confirming();
    EXPECT_EQ(control.Call("ShowSave"), true);
    // The name has no extension, so it takes that of the chosen filter, *.txt. This is not the
    // DefaultExt "ord", and so OFN_EXTENSIONDIFFERENT is added to the flags.
    EXPECT_EQ(host->Get("FileName"), folder.PathOf("new order.txt"));
    EXPECT_EQ(host->Get("Flags"), OFN_NOCHANGEDIR | OFN_EXTENSIONDIFFERENT);
}

TEST_F(CommonDialogControl, UsesTheChosenDictionaryForAsLongAsThatLives) {
    ActiveXControl& second = form.Embed("QoFileDictionary.Ctrl", "Second");
    SetUpDictionary(second, "Open\tOpen second\r\n");
    second.Call("Open");
    // A second open dictionary on the form changes nothing until it is assigned.
    EXPECT_EQ(TitleOfOpen(), "Open de");

    control.Set("Dictionary", second);
    EXPECT_EQ(control.Get("Dictionary"), second.Control());
    EXPECT_EQ(TitleOfOpen(), "Open second");

    const auto user = Cancelling([&](HWND dialog) {
        // Removes the dictionary while the dialog that uses it is open, then sends the dialog one
        // more message, which must not reach the dead dictionary.
        form.Unload(second);
        ::SendMessageA(dialog, WM_ACTIVATE, WA_ACTIVE, 0);
    });
    control.Call("ShowColor");
    // The property does not hold on to the lost dictionary, and the next dialog falls back to the
    // first one.
    EXPECT_EQ(control.Get("Dictionary").Type(), VT_EMPTY);
    EXPECT_EQ(TitleOfOpen(), "Open de");
}

TEST_F(CommonDialogControl, ShowsOneErrorBoxAndThenTheDialogWhenTranslationsAreMissing) {
    constexpr int kRaiseException = 3;
    dictionary.Put("MissingTranslation", kRaiseException);
    for (const char* member : {"ShowSave", "ShowColor", "ShowFont"}) {
        // Two windows follow each other: the reader gets the error box, and the cancelling user
        // the dialog behind it. The call returns false because of the cancelling, not because of
        // the error.
        const OnNextWindow reader([](HWND box) {
            EXPECT_THAT(TextsOf(box), testing::Contains(StartsWith("Dictionary does not contain a translation")));
        });
        const auto user = Cancelling();
        EXPECT_EQ(control.Call(member), false) << member;
    }
}

TEST_F(CommonDialogControl, ExchangesColoursAndKeepsTheCustomOnes) {
    constexpr int kRedBox = 706;
    constexpr int kAddButton = 712;
    constexpr int kCustomColors = 721;
    // CC_FULLOPEN opens the dialog with its right half showing, where the red box and the add
    // button are.
    host->Field("Color", RGB(10, 20, 30)).Field("Flags", CC_FULLOPEN);
    const auto first = Confirming([](HWND dialog) {
        // The order matters: adding first stores 10, 20, 30 among the custom colours, and typing
        // 99 then changes only the current colour.
        Click(dialog, kAddButton);
        TypeInto(dialog, kRedBox, "99");
    });
    EXPECT_EQ(control.Call("ShowColor"), true);
    EXPECT_EQ(host->Get("Color"), RGB(99, 20, 30));

    const auto second = Confirming([](HWND dialog) {
        const RECT palette = BoundsOf(ItemOf(dialog, kCustomColors));
        // Five pixels in from the corner lies within the first cell. The click goes to the dialog
        // rather than to the palette, so it is given in the dialog's coordinates.
        const LPARAM firstCell = MAKELPARAM(palette.left + 5, palette.top + 5);
        ::SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, firstCell);
        ::SendMessageA(dialog, WM_LBUTTONUP, 0, firstCell);
    });
    control.Call("ShowColor");
    // The colour added in the first dialog is still there in the second, so the control keeps the
    // custom colours between calls.
    EXPECT_EQ(host->Get("Color"), RGB(10, 20, 30));
}

TEST_F(CommonDialogControl, ExchangesAFontEvenIfTheHostUnloadsItMeanwhile) {
    host->Field("Flags", CF_BOTH | CF_EFFECTS | CF_LIMITSIZE).Field("Min", 10).Field("Max", 14);
    host->Field("FontName", "DejaVu Sans").Field("FontSize", 12.0).Field("FontBold", true).Field("FontItalic", false);
    host->Field("FontUnderline", true).Field("FontStrikethru", false);
    const auto user = Confirming([&](HWND dialog) {
        // CF_LIMITSIZE confines the list to sizes from Min to Max.
        EXPECT_THAT(LinesOf(ItemOf(dialog, cmb3)), testing::ElementsAre("10", "11", "12", "14"));
        Pick(dialog, cmb3, "14");
        // These two clicks turn strikethrough on and underline off, as the results below show.
        Click(dialog, chx1);
        Click(dialog, chx2);
        // The control leaves the form while its own call is still waiting for the dialog.
        form.Unload(control);
    });
    // The caller adds no reference of its own, so the control has to keep itself alive until
    // Invoke returns and the font has been written to the host.
    IDispatch* const borrowed = control.Control().Dispatch();
    DISPPARAMS none{};
    EXPECT_EQ(borrowed->Invoke(52, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);

    const std::pair<const char*, Value> results[] = {{"FontName", "DejaVu Sans"}, {"FontSize", 14},
                                                     {"FontBold", true},          {"FontItalic", false},
                                                     {"FontUnderline", false},    {"FontStrikethru", true}};
    for (const auto& [name, value] : results) {
        EXPECT_EQ(host->Get(name), value) << name;
    }
}

TEST_F(CommonDialogControlAlone, PrintsOnTheHostsPrinterAndHandsOutItsContext) {
    printer->Field("DeviceName", "Studio").Field("DriverName", "wineps.drv").Field("Port", "FILE:");
    host->Field("Flags", PD_PAGENUMS | PD_SELECTION | PD_DISABLEPRINTTOFILE).Field("Copies", 4);
    host->Field("Min", 1).Field("Max", 9).Field("FromPage", 2).Field("ToPage", 3);
    const auto user = Confirming([](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, cmb4), "Studio");
        EXPECT_EQ(ItemText(dialog, edt3), "4");
        // Both PD_PAGENUMS and PD_SELECTION were passed; the page range wins, and PD_SELECTION is
        // gone from the flags that come back.
        EXPECT_TRUE(::IsDlgButtonChecked(dialog, rad3));
        EXPECT_FALSE(::IsWindowEnabled(ItemOf(dialog, chx1)));
        TypeInto(dialog, edt2, "8");
        TypeInto(dialog, edt3, "2");
    });
    EXPECT_EQ(control.Call("ShowPrinter"), true);
    EXPECT_EQ(host->Get("Copies"), 2);
    EXPECT_EQ(host->Get("FromPage"), 2);
    EXPECT_EQ(host->Get("ToPage"), 8);
    EXPECT_EQ(host->Get("Flags"), PD_PAGENUMS | PD_DISABLEPRINTTOFILE);
    // Printing on "Studio" leaves the default printer as it was.
    EXPECT_THAT(InstalledPrinters::DefaultEntry(), StartsWith("Office,"));

    HDC context = Context();
    // Putting the same handle back must not delete the context, which the next line still uses.
    control.Put("hDC", control.Get("hDC"));
    EXPECT_EQ(::GetDeviceCaps(context, LOGPIXELSX), 300);
    control.Put("hDC", 0);
    // Putting 0 deletes the context: GetObjectType returns 0 for a handle that is no longer valid.
    EXPECT_EQ(::GetObjectType(context), 0);
}

TEST_F(CommonDialogControlAlone, SetsUpPrinterAndPageAndCanMakeThePrinterTheDefault) {
    // No printer of this name is installed, so the dialog starts with the default, "Office".
    printer->Field("DeviceName", "Unplugged");
    host->Field("Flags", PD_PRINTSETUP | PD_RETURNIC).Field("PrinterDefault", true);
    const auto printerUser = Confirming([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), "Print Setup");
        EXPECT_EQ(ItemText(dialog, cmb1), "Office");
        Pick(dialog, cmb1, "Studio");
    });
    control.Put("Action", 5);
    EXPECT_THAT(InstalledPrinters::DefaultEntry(), testing::MatchesRegex("Studio,.+,FILE:"));
    // Portrait paper: the printable width is less than the height. The landscape choice below
    // turns this round.
    EXPECT_LT(::GetDeviceCaps(Context(), HORZRES), ::GetDeviceCaps(Context(), VERTRES));

    // These flags belong to the page dialog and replace those of the printer dialog;
    // PSD_DISABLEPAPER greys out the choice of paper.
    host->Field("Flags", PSD_DISABLEPAPER);
    const auto pageUser = Confirming([](HWND dialog) {
        EXPECT_FALSE(::IsWindowEnabled(ItemOf(dialog, cmb2)));
        Click(dialog, rad2);
    });
    EXPECT_EQ(control.Call("ShowPageSetup"), true);
    // The context is read again, since the page setup must show in what the control now hands out.
    EXPECT_GT(::GetDeviceCaps(Context(), HORZRES), ::GetDeviceCaps(Context(), VERTRES));
}

}  // namespace
}  // namespace lingotrove::test
