#pragma once

#include <string>

namespace lingotrove::test {

/// Gives the system the printers "Office", which is the default one, and "Studio" while it lives. It changes the
/// prefix, so its suite's name ends in Alone.
class InstalledPrinters {
public:
    InstalledPrinters();
    InstalledPrinters(const InstalledPrinters&) = delete;
    InstalledPrinters& operator=(const InstalledPrinters&) = delete;
    ~InstalledPrinters();

    /// The system's entry for the default printer: "device,driver,port".
    static std::string DefaultEntry();
};

}  // namespace lingotrove::test
