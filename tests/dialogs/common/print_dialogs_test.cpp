/*
 * Shows the print, printer setup and page setup dialogs and checks their German texts and what a
 * user's input leaves in the dialog object and in the global Printer(). Execute is modal, so each
 * test registers a handler first; it acts on the window while Execute runs, and results are read
 * after Execute returns. The fixture holds installed printers for its tests, while the last test
 * does without the fixture and so runs without them.
 */
#include "dialogs/common/print_dialogs.h"

#include <cfenv>

#include "dialogs/common/german_dialogs.h"
#include "dialogs/common/page_setup_dialog.h"
#include "platform/forms/canvas.h"
#include "platform/forms/printer.h"
#include "support/printers.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// In the system's page setup template edt4 is the left margin and edt5 the top one.
constexpr int kLeftMarginBox = edt4;
constexpr int kTopMarginBox = edt5;

class PrintDialogsAlone : public GermanDialogs {
protected:
    // The printer's settings are raw bytes that begin with a DEVMODEA, so this needs a printer to
    // be selected.
    static int Orientation() { return reinterpret_cast<const DEVMODEA*>(Printer().Mode().data())->dmOrientation; }

    // Moves the dictionary from German to US English, for which the page setup test expects
    // margins in inches.
    void UseAmericanLocale() {
        dictionary.Binding = qobiNone;
        dictionary.SetLocale(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    }

    const InstalledPrinters printers;
};

TEST_F(PrintDialogsAlone, PrintIsTranslatedAndGivesPrinterRangeAndCopies) {
    TQoPrintDialog dialog;
    dialog.Options = {poPrintToFile, poPageNums};
    dialog.MinPage = dialog.FromPage = dialog.ToPage = 1;
    // Page numbers are 16 bits wide in the system's PRINTDLG. Cut to that size, 100000 would
    // become 34464 and the 50000 typed below would lie beyond the limit; the test requires 50000
    // to come back whole.
    dialog.MaxPage = 100000;
    dialog.SetCopies(3);
    const auto user = Confirming([](HWND shown) {
        // The numbers are control ids from dlgs.h: 1040 is chx1, 1056 to 1058 are rad1 to rad3,
        // and 1072 is grp1. The same id can carry another text in another dialog.
        ExpectTexts(shown, "print", L"Drucken",
                    {{1025, L"&Eigenschaften"},
                     {1040, L"In eine &Datei drucken"},
                     {1041, L"S&ortieren"},
                     {1056, L"&Alles"},
                     {1057, L"&Markierung"},
                     {1058, L"&Seiten"},
                     {1072, L"Druckbereich"},
                     {1073, L"Exemplare"},
                     {1075, L"Drucker"},
                     {1089, L"&von:"},
                     {1090, L"&bis:"},
                     {1092, L"An&zahl:"},
                     {1093, L"&Gerät:"},
                     {1094, L"Typ:"},
                     {1095, L"Zustand:"},
                     {1096, L"Kommentar:"},
                     {1097, L"Standort:"},
                     {edt3, L"3"}});
        // The options name page numbers but no selection, so the radio button for the selection
        // must be disabled.
        EXPECT_FALSE(::IsWindowEnabled(ItemOf(shown, rad2)));
        Pick(shown, cmb4, "Studio");
        Click(shown, rad3);
        TypeInto(shown, edt1, "2");
        TypeInto(shown, edt2, "50000");
        TypeInto(shown, edt3, "5");
        // chx1 is item 1040, printing to a file; collating is the next id.
        Click(shown, chx1);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(Printer().Names().Device, "Studio");
    EXPECT_EQ(std::tuple(dialog.PrintRange, dialog.FromPage, dialog.ToPage, dialog.Copies(), dialog.PrintToFile),
              std::tuple(prPageNums, 2, 50000, 5, true));
}

TEST_F(PrintDialogsAlone, SetUpIsTranslatedAndChangesThePrinterOnlyWhenConfirmed) {
    TQoPrinterSetupDialog dialog;
    const auto chooseStudioInLandscape = [](HWND shown) {
        ExpectTexts(shown, "print_setup", L"Drucker einrichten",
                    {{1056, L"Ho&chformat"},
                     {1057, L"&Querformat"},
                     {1072, L"Ausrichtung"},
                     {1073, L"Papier"},
                     {1089, L"&Format:"},
                     {1090, L"Q&uelle:"},
                     {1093, L"&Gerät:"}});
        Pick(shown, cmb1, "Studio");
        Click(shown, rad2);
    };
    // The same input is given twice, cancelled first and confirmed second, so only the way the
    // dialog ends can account for the printer and orientation that follow.
    const auto doubter = Cancelling(chooseStudioInLandscape);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Printer().Names().Device, "Office");
    EXPECT_EQ(Orientation(), DMORIENT_PORTRAIT);

    const auto user = Confirming(chooseStudioInLandscape);
    EXPECT_TRUE(dialog.Execute());
    // A failed selection has to raise and leave the current printer alone, which the next two
    // checks confirm.
    EXPECT_RAISES(Printer().Select({"Nowhere", "", ""}), EPrinter, "Printer selected is not valid");
    EXPECT_EQ(Printer().Names().Device, "Studio");
    EXPECT_EQ(Orientation(), DMORIENT_LANDSCAPE);
}

TEST_F(PrintDialogsAlone, PageSetUpIsTranslatedAndMeasuresAsItIsTold) {
    TQoPageSetupDialog dialog;
    // Neither event may fire for page setup; a call fails the test at once.
    dialog.OnShow = dialog.OnClose = [](auto&) { ADD_FAILURE(); };
    const auto metric = Confirming([](HWND shown) {
        ExpectTexts(shown, "page_setup", L"Seite einrichten",
                    {{1026, L"&Drucker..."},
                     {1056, L"Ho&chformat"},
                     {1072, L"Ausrichtung"},
                     {1075, L"Ränder (mm)"},
                     {1089, L"&Format:"},
                     {1102, L"&Links:"},
                     {1103, L"&Rechts:"},
                     {1104, L"&Oben:"},
                     {1105, L"U&nten:"},
                     {kLeftMarginBox, L"25"}});
        TypeInto(shown, kLeftMarginBox, "15");
    });
    ASSERT_TRUE(dialog.Execute());
    // Metric margins are in hundredths of a millimeter: 15 typed gives 1500. The paper height
    // above 25000, or 250 mm, holds for A4 and for Letter alike.
    EXPECT_EQ(dialog.Margins.left, 1500);
    EXPECT_GT(dialog.PaperSize.y, 25000);

    dialog.Measurements = qopmInches;
    const auto inches = Cancelling([](HWND shown) {
        EXPECT_EQ(ItemText(shown, grp4), ToAnsi(L"Ränder (Zoll)"));
        // Margins carries no unit of its own. The 1500 that meant 15 mm is read as thousandths of
        // an inch once Measurements is qopmInches, and so appears as 1.5.
        EXPECT_THAT(ItemText(shown, kLeftMarginBox), StartsWith("1.5"));
    });
    EXPECT_FALSE(dialog.Execute());
}

TEST_F(PrintDialogsAlone, PageSetUpInAnAmericanLocaleShowsTheSameMarginsEveryTime) {
    UseAmericanLocale();
    TQoPageSetupDialog dialog;
    dialog.Margins.top = 3175;
    // Inexact floating-point results now round up, for both showings. A conversion that relied on
    // rounding to nearest could shift a margin between them. The top margin of 3175 is 1.25
    // inches, hence the prefix 1.2.
    std::fesetround(FE_UPWARD);
    const auto first = Confirming([](HWND shown) {
        EXPECT_EQ(ItemText(shown, kLeftMarginBox), "1");
        EXPECT_THAT(ItemText(shown, kTopMarginBox), StartsWith("1.2"));
        TypeInto(shown, kLeftMarginBox, "0.75");
    });
    ASSERT_TRUE(dialog.Execute());
    // 0.75 inch is 19.05 mm, stored as 1905 hundredths of a millimeter.
    EXPECT_EQ(dialog.Margins.left, 1905);

    const auto second = Cancelling([](HWND shown) {
        EXPECT_THAT(ItemText(shown, kLeftMarginBox), StartsWith("0.75"));
        EXPECT_THAT(ItemText(shown, kTopMarginBox), StartsWith("1.2"));
    });
    dialog.Execute();
}

TEST_F(PrintDialogsAlone, PageSetUpLetsHandlersPaintThePageAndTakeThePrinterButton) {
    TQoPageSetupDialog dialog;
    std::vector<TQoPSPaintWhat> painted;
    int printerClicks = 0;
    dialog.OnPrinter = [&](TComponent&, HWND) { ++printerClicks; };
    std::vector<std::tuple<int, TQoPSPaperType, TQoPSPaperOrientation, TQoPSPrinterType>> pages;
    PQoPageSetupDlg record = nullptr;
    // The result becomes that of the paint hook: true for an envelope, false for other paper. The
    // record is kept so that the hook can be called directly while the dialog is open.
    dialog.OnInitPaintPage = [&](TComponent&, int size, auto paper, auto orientation, auto printer, auto setupData) {
        pages.emplace_back(size, paper, orientation, printer);
        record = setupData;
        return paper == qopptEnvelope;
    };
    dialog.OnPaintPage = [&](TComponent&, TQoPSPaintWhat what, TCanvas& canvas, RECT& bounds) {
        canvas.FillRect(bounds, clBlue);
        painted.push_back(what);
        // The throw comes after push_back, so the margins still count as painted. The exception
        // must end up in reports instead of leaving the dialog.
        return what == qoppwMargins ? throw Exception("Out of ink") : false;
    };
    const auto user = Cancelling([&](HWND shown) {
        for (int round = 0; round < 2; ++round) {
            // Clearing in each round limits the final check on painted to the second redraw and
            // what follows it, while reports covers the whole run.
            painted.clear();
            ::RedrawWindow(ItemOf(shown, rct1), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        ASSERT_NE(record, nullptr);
        // Drops what real painting recorded, so the exact comparison below sees just the two
        // direct calls.
        pages.clear();
        EXPECT_EQ(LOWORD(::SendMessageA(shown, DM_GETDEFID, 0, 0)), IDOK);
        const HookProcedure paint = record->lpfnPagePaintHook;
        // The low word is the paper size, the high word packs the rest: 0x9 has to arrive as
        // envelope, landscape and dot matrix, 0x7 as paper, portrait and HPPCL.
        EXPECT_TRUE(paint(shown, WM_PSD_PAGESETUPDLG, MAKEWPARAM(DMPAPER_ENV_10, 0x9), 0));
        EXPECT_FALSE(paint(shown, WM_PSD_PAGESETUPDLG, MAKEWPARAM(DMPAPER_A4, 0x7), 0));
        EXPECT_THAT(pages, ElementsAre(std::tuple(DMPAPER_ENV_10, qopptEnvelope, qoppoLandscape, qopprDotMatrix),
                                       std::tuple(DMPAPER_A4, qopptPaper, qoppoPortrait, qopprHPPCL)));
        Click(shown, psh3);
    });
    dialog.Execute();
    EXPECT_THAT(painted, testing::IsSupersetOf({qoppwFullPage, qoppwMinMargins, qoppwMargins}));
    EXPECT_THAT(reports, ElementsAre("Out of ink"));
    EXPECT_EQ(printerClicks, 1);
}

TEST(PrintDialogsWithoutPrinter, AreNotConfirmed) {
    TQoPrintDialog dialog;
    dialog.SetCopies(2);
    // The warning has to be answered but not inspected, so the handler is empty. It must be
    // registered before Execute, which shows the warning.
    const OnNextWindow dismissWarning([](HWND) {});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Printer().CreateDeviceContext(), nullptr);
}

}  // namespace
}  // namespace lingotrove::test
