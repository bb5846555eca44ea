#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "dialogs/common/common_dialog.h"

namespace lingotrove {

class TCanvas;

enum TQoPageSetupOption : std::uint8_t {
    qopoDefaultMinMargins,
    qopoDisableMargins,
    qopoDisableOrientation,
    qopoDisablePagePainting,
    qopoDisablePaper,
    qopoDisablePrinter,
    qopoNoWarning,
    qopoShowHelp,
};
constexpr auto MemberNames(TQoPageSetupOption) {
    return std::array{"qopoDefaultMinMargins",   "qopoDisableMargins", "qopoDisableOrientation",
                      "qopoDisablePagePainting", "qopoDisablePaper",   "qopoDisablePrinter",
                      "qopoNoWarning",           "qopoShowHelp"};
}
constexpr auto SystemFlags(TQoPageSetupOption) {
    return std::to_array<DWORD>({PSD_DEFAULTMINMARGINS, PSD_DISABLEMARGINS, PSD_DISABLEORIENTATION,
                                 PSD_DISABLEPAGEPAINTING, PSD_DISABLEPAPER, PSD_DISABLEPRINTER, PSD_NOWARNING,
                                 PSD_SHOWHELP});
}
using TQoPageSetupOptions = Set<TQoPageSetupOption>;

enum TQoPSMeasurements : std::uint8_t { qopmDefault, qopmMillimeters, qopmInches };
constexpr auto MemberNames(TQoPSMeasurements) {
    return std::array{"qopmDefault", "qopmMillimeters", "qopmInches"};
}

enum TQoPSPaperType : std::uint8_t { qopptPaper, qopptEnvelope };
enum TQoPSPaperOrientation : std::uint8_t { qoppoPortrait, qoppoLandscape };
enum TQoPSPrinterType : std::uint8_t { qopprDotMatrix, qopprHPPCL };

/// In the order of the system's messages from WM_PSD_FULLPAGERECT on.
enum TQoPSPaintWhat : std::uint8_t {
    qoppwFullPage,
    qoppwMinMargins,
    qoppwMargins,
    qoppwGreekText,
    qoppwEnvStamp,
    qoppwYAFullPage
};

using PQoPageSetupDlg = PAGESETUPDLGA*;
using TQoPSPrinterEvent = std::function<void(TComponent& sender, HWND dialog)>;

/// These answer whether the handler does the painting in place of the system.
using TQoPSInitPaintPageEvent = std::function<bool(TComponent& sender, int paperSize, TQoPSPaperType paperType,
                                                   TQoPSPaperOrientation paperOrientation, TQoPSPrinterType printerType,
                                                   PQoPageSetupDlg setupData)>;
using TQoPSPaintPageEvent =
    std::function<bool(TComponent& sender, TQoPSPaintWhat paintWhat, TCanvas& canvas, RECT& bounds)>;

/// Lets the user choose paper, orientation, margins and the current printer. It fires neither `OnShow` nor `OnClose`.
class TQoPageSetupDialog : public TQoCommonDialog {
public:
    std::string_view ClassName() const override { return "TQoPageSetupDialog"; }
    const PropertyTable& Properties() const override;

    TQoPageSetupOptions Options{qopoDefaultMinMargins, qopoShowHelp};

    /// `qopmDefault` shows the units of the dictionary's locale or, without a dictionary, of the user's.
    TQoPSMeasurements Measurements = qopmDefault;

    /// In the units that the dialog shows.
    POINT PaperSize{};

    /// In thousandths of an inch with `qopmInches`; otherwise in hundredths of a millimetre, whatever the dialog shows.
    RECT MinMargins{};
    RECT Margins{2500, 2500, 2500, 2500};

    /// Takes the place of the dialog that the Printer button opens.
    TQoPSPrinterEvent OnPrinter;
    TQoPSInitPaintPageEvent OnInitPaintPage;
    TQoPSPaintPageEvent OnPaintPage;

protected:
    bool Show(HookProcedure hook) override;
    UINT_PTR WndProc(const TMessage& message) override;

    /// Whether the Printer button has been dealt with.
    virtual bool DoPrinter(HWND dialog);

private:
    bool ShowsInches() const;
    bool InitPaintPage(const TMessage& message);
    bool PaintPage(const TMessage& message);

    /// What the user last confirmed in inches, which is shown again as it was and not rounded.
    RECT m_confirmedInches{};
};

}  // namespace lingotrove
