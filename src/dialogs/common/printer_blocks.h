#pragma once

#include <windows.h>

#include "platform/base/scope.h"

namespace lingotrove {

/// The current printer's mode and names as the blocks of memory that the system's printer dialogs take. Both are null
/// when it has no mode.
struct PrinterBlocks {
    static PrinterBlocks OfCurrentPrinter();

    void MakeCurrentPrinter() const;
    void Free() const;

    HGLOBAL Mode = nullptr;
    HGLOBAL Names = nullptr;
};

/// Has `show` run a printer dialog whose record holds the current printer. When it tells that the dialog was confirmed,
/// the printer that was chosen becomes the current one.
template <typename Record>
bool ChoosePrinter(Record& record, std::invocable auto show) {
    const PrinterBlocks offered = PrinterBlocks::OfCurrentPrinter();
    record.hDevMode = offered.Mode;
    record.hDevNames = offered.Names;

    // The system is free to put other blocks in the place of these.
    const auto held = [&] { return PrinterBlocks{record.hDevMode, record.hDevNames}; };
    const ScopeExit free([&] { held().Free(); });
    const bool confirmed = show();
    if (confirmed) {
        held().MakeCurrentPrinter();
    }
    return confirmed;
}

}  // namespace lingotrove
