#include "dialogs/common/print_dialogs.h"

#include <algorithm>

#include "dialogs/common/option_flags.h"
#include "dialogs/common/printer_blocks.h"
#include "dialogs/common/system_dialogs.h"
#include "platform/components/properties.h"
#include "platform/forms/printer.h"

namespace lingotrove {
namespace {

PRINTDLGA MakeRecord(DWORD flags, HookProcedure hook) {
    PRINTDLGA record{};
    record.lStructSize = sizeof record;
    record.Flags = flags | PD_ENABLESETUPHOOK;
    record.lpfnPrintHook = hook;
    record.lpfnSetupHook = hook;
    return record;
}

WORD PageNumber(int page) {
    return static_cast<WORD>(std::clamp<int>(page, 0, MAXWORD));
}

}  // namespace

bool TQoPrinterSetupDialog::Show(HookProcedure hook) {
    PRINTDLGA record = MakeRecord(PD_PRINTSETUP, hook);
    return ChoosePrinter(record, [&] { return TaskModalDialog(QoPrintDlg, record); });
}

const PropertyTable& TQoPrintDialog::Properties() const {
    static const PropertyTable table = TQoCommonDialog::Properties().With({
        Published("Collate", &TQoPrintDialog::Collate).Default(false),
        Published("Copies", &TQoPrintDialog::Copies, &TQoPrintDialog::SetCopies).Default(0),
        Published("FromPage", &TQoPrintDialog::FromPage).Default(0),
        Published("ToPage", &TQoPrintDialog::ToPage).Default(0),
        Published("MinPage", &TQoPrintDialog::MinPage).Default(0),
        Published("MaxPage", &TQoPrintDialog::MaxPage).Default(0),
        Published("Options", &TQoPrintDialog::Options),
        Published("PrintToFile", &TQoPrintDialog::PrintToFile).Default(false),
        Published("PrintRange", &TQoPrintDialog::PrintRange).Default(prAllPages),
    });
    return table;
}

void TQoPrintDialog::SetCopies(int copies) {
    m_copies = copies;
    Printer().SetCopies(copies);
}

DWORD TQoPrintDialog::ChoiceFlags() const {
    return (Collate ? PD_COLLATE : 0) | (PrintToFile ? PD_PRINTTOFILE : 0) |
           (PrintRange == prSelection ? PD_SELECTION : 0) | (PrintRange == prPageNums ? PD_PAGENUMS : 0);
}

bool TQoPrintDialog::Show(HookProcedure hook) {
    const DWORD optionFlags = OptionsToFlags(Options) ^ kNegativePrintFlags;
    PRINTDLGA record = MakeRecord(PD_ENABLEPRINTHOOK | optionFlags | ChoiceFlags(), hook);
    record.nFromPage = PageNumber(FromPage);
    record.nToPage = PageNumber(ToPage);
    record.nMinPage = PageNumber(MinPage);
    record.nMaxPage = PageNumber(MaxPage);
    if (!ChoosePrinter(record, [&] { return TaskModalDialog(QoPrintDlg, record); })) {
        return false;
    }
    TakeResults(record);
    return true;
}

void TQoPrintDialog::TakeResults(const PRINTDLGA& record) {
    Collate = (record.Flags & PD_COLLATE) != 0;
    PrintToFile = (record.Flags & PD_PRINTTOFILE) != 0;
    PrintRange = record.Flags & PD_SELECTION ? prSelection : record.Flags & PD_PAGENUMS ? prPageNums : prAllPages;
    FromPage = record.nFromPage;
    ToPage = record.nToPage;

    // A printer that makes the copies by itself has their count in its mode, and the record then says 1.
    m_copies = record.nCopies == 1 ? Printer().Copies() : record.nCopies;
}

}  // namespace lingotrove
