#include "dialogs/common/page_setup_dialog.h"

#include <dlgs.h>

#include <cstdlib>

#include "dialogs/common/option_flags.h"
#include "dialogs/common/printer_blocks.h"
#include "dialogs/common/system_dialogs.h"
#include "engine/dictionary/dictionary.h"
#include "platform/base/event.h"
#include "platform/base/locale_info.h"
#include "platform/base/module.h"
#include "platform/components/properties.h"
#include "platform/forms/canvas.h"
#include "platform/forms/font.h"

namespace lingotrove {
namespace {

constexpr int kPrinterButton = psh3;

/// What the high word of WM_PSD_PAGESETUPDLG's wParam says.
constexpr WORD kPclBit = 0x2;
constexpr WORD kPortraitBit = 0x4;
constexpr WORD kEnvelopeBit = 0x8;

/// A tenth of an inch in hundredths of a millimetre, and in thousandths of an inch.
constexpr int kMetricTenth = 254;
constexpr int kInchTenth = 100;

constexpr std::array kEdges{&RECT::left, &RECT::top, &RECT::right, &RECT::bottom};

RECT ToMillimeters(RECT margins) {
    for (const auto edge : kEdges) {
        margins.*edge = ::MulDiv(margins.*edge, kMetricTenth, kInchTenth);
    }
    return margins;
}

/// The nearest count of tenths of an inch, and for a half the even one, whatever rounding the host has set.
LONG NearestTenths(LONG metric) {
    const auto [tenths, rest] = std::div(metric, LONG{kMetricTenth});
    const LONG excess = 2 * std::abs(rest) - kMetricTenth;
    const bool away = excess > 0 || (excess == 0 && tenths % 2 != 0);
    return away ? tenths + (metric < 0 ? -1 : 1) : tenths;
}

/// Rounds to tenths of an inch, except where a margin is still one of those in `exact`.
RECT ToInches(RECT margins, const RECT& exact = {}) {
    const RECT unchanged = ToMillimeters(exact);
    for (const auto edge : kEdges) {
        margins.*edge = margins.*edge == unchanged.*edge ? exact.*edge : NearestTenths(margins.*edge) * kInchTenth;
    }
    return margins;
}

}  // namespace

const PropertyTable& TQoPageSetupDialog::Properties() const {
    static const PropertyTable table = TQoCommonDialog::Properties().With({
        Published("Options", &TQoPageSetupDialog::Options),
        Published("Measurements", &TQoPageSetupDialog::Measurements).Default(qopmDefault),
    });
    return table;
}

bool TQoPageSetupDialog::Show(HookProcedure hook) {
    // The numbers of the painting messages mean other things to a dialog, so they have a hook of their own.
    RepeatedWork painting;
    const DialogHook paintHook(DialogHook::Kind::PagePainting, [&, self = Weak(this)](HWND, const TMessage& message) {
        bool painted = false;
        painting.Run([&] {
            painted = self && (message.Id == WM_PSD_PAGESETUPDLG ? InitPaintPage(message) : PaintPage(message));
        });
        return painted;
    });

    const bool inches = ShowsInches();
    const bool converted = inches && Measurements == qopmDefault;
    PAGESETUPDLGA record{};
    record.lStructSize = sizeof record;
    record.hInstance = ThisModule();
    record.Flags = PSD_MARGINS | PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK | OptionsToFlags(Options) |
                   (inches ? PSD_INTHOUSANDTHSOFINCHES : PSD_INHUNDREDTHSOFMILLIMETERS);
    record.ptPaperSize = PaperSize;
    record.rtMinMargin = converted ? ToInches(MinMargins) : MinMargins;
    record.rtMargin = converted ? ToInches(Margins, m_confirmedInches) : Margins;
    record.lpfnPageSetupHook = hook;
    record.lpfnPagePaintHook = paintHook.Procedure();
    if (!ChoosePrinter(record, [&] { return TaskModalDialog(QoPageSetupDlg, record); })) {
        return false;
    }

    PaperSize = record.ptPaperSize;
    MinMargins = converted ? ToMillimeters(record.rtMinMargin) : record.rtMinMargin;
    Margins = converted ? ToMillimeters(record.rtMargin) : record.rtMargin;
    m_confirmedInches = converted ? record.rtMargin : RECT{};
    return true;
}

UINT_PTR TQoPageSetupDialog::WndProc(const TMessage& message) {
    return message.Id == WM_INITDIALOG || (IsCommand(message, kPrinterButton, BN_CLICKED) && DoPrinter(Handle()));
}

bool TQoPageSetupDialog::DoPrinter(HWND dialog) {
    const bool handled = OnPrinter != nullptr;
    Fire(OnPrinter, *this, dialog);
    return handled;
}

bool TQoPageSetupDialog::ShowsInches() const {
    if (Measurements != qopmDefault) {
        return Measurements == qopmInches;
    }
    const TQoDictionary* const dictionary = Dictionary();
    return dictionary ? dictionary->ActiveLocaleData()->MeasurementSystem != qomsMetric
                      : GetLocaleText(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, "0") != "0";
}

bool TQoPageSetupDialog::InitPaintPage(const TMessage& message) {
    const TQoPSInitPaintPageEvent handler = OnInitPaintPage;
    const WORD kind = HIWORD(message.WParam);
    return handler &&
           handler(*this, LOWORD(message.WParam), kind & kEnvelopeBit ? qopptEnvelope : qopptPaper,
                   kind & kPortraitBit ? qoppoPortrait : qoppoLandscape, kind & kPclBit ? qopprHPPCL : qopprDotMatrix,
                   reinterpret_cast<PQoPageSetupDlg>(message.LParam));
}

bool TQoPageSetupDialog::PaintPage(const TMessage& message) {
    const TQoPSPaintPageEvent handler = OnPaintPage;
    if (!handler || message.Id < WM_PSD_FULLPAGERECT || message.Id > WM_PSD_YAFULLPAGERECT) {
        return false;
    }
    RECT bounds = message.LParam ? *reinterpret_cast<const RECT*>(message.LParam) : RECT{};
    const TFont font;
    TCanvas canvas(reinterpret_cast<HDC>(message.WParam), font);
    return handler(*this, static_cast<TQoPSPaintWhat>(message.Id - WM_PSD_FULLPAGERECT), canvas, bounds);
}

}  // namespace lingotrove
