#include "support/printers.h"

#include <windows.h>

#include <winspool.h>

#include <array>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

constexpr std::array kPrinters{"Office", "Studio"};
constexpr const char* kDriver = "Test PostScript";

constexpr const char* kDescription = R"(*PPD-Adobe: "4.3"
*NickName: "Test PostScript"
*LanguageLevel: "2"
*DefaultResolution: 300dpi
*DefaultPageSize: A4
*PageSize A4/A4: ""
*ImageableArea A4/A4: "18 18 577 824"
*PaperDimension A4/A4: "595 842"
*PageSize Letter/Letter: ""
*ImageableArea Letter/Letter: "18 18 594 774"
*PaperDimension Letter/Letter: "612 792"
)";

/// The spooler's records take texts that they could change, and never do.
char* Text(const char* text) {
    return const_cast<char*>(text);
}

void AddDriver() {
    const TemporaryFolder folder;
    const std::string description = folder.Write("test.ppd", kDescription);
    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = Text(kDriver);
    driver.pDriverPath = driver.pConfigFile = Text("wineps.drv");
    driver.pDataFile = Text(description.c_str());
    driver.pDefaultDataType = Text("RAW");
    EXPECT_TRUE(::AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                      APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY));
}

void Add(const char* name) {
    PRINTER_INFO_2A printer{};
    printer.pPrinterName = Text(name);
    printer.pPortName = Text("FILE:");
    printer.pDriverName = Text(kDriver);
    printer.pPrintProcessor = Text("WinPrint");
    printer.pDatatype = Text("RAW");
    EXPECT_TRUE(::ClosePrinter(::AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer)))) << name;
}

void RemoveAll() {
    for (const char* name : kPrinters) {
        if (HANDLE printer = nullptr; ::OpenPrinterA(Text(name), &printer, nullptr)) {
            ::DeletePrinter(printer);
            ::ClosePrinter(printer);
        }
    }
    ::WriteProfileStringA("windows", "device", nullptr);
}

}  // namespace

InstalledPrinters::InstalledPrinters() {
    RemoveAll();
    AddDriver();
    for (const char* name : kPrinters) {
        Add(name);
    }
    EXPECT_TRUE(::SetDefaultPrinterA(kPrinters.front()));
}

InstalledPrinters::~InstalledPrinters() {
    RemoveAll();
}

std::string InstalledPrinters::DefaultEntry() {
    std::array<char, 256> entry{};
    ::GetProfileStringA("windows", "device", "", entry.data(), entry.size());
    return entry.data();
}

}  // namespace lingotrove::test
