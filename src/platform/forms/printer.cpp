#include "platform/forms/printer.h"

#include <winspool.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <utility>

#include "platform/base/floating_point.h"
#include "platform/base/guard.h"
#include "platform/base/process_wide.h"

namespace lingotrove {
namespace {

/// Where the system's profile names the default printer, as "device,driver,port".
constexpr const char* kProfileSection = "windows";
constexpr const char* kProfileEntry = "device";

constexpr UINT kBroadcastMilliseconds = 5000;

using UniquePrinter = UniqueHandle<HANDLE, &::ClosePrinter>;

UniquePrinter Open(std::string device) {
    HANDLE printer = nullptr;
    return UniquePrinter(::OpenPrinterA(device.data(), &printer, nullptr) ? printer : nullptr);
}

PrinterNames DefaultNames() {
    std::array<char, 1024> entry{};
    ::GetProfileStringA(kProfileSection, kProfileEntry, "", entry.data(), entry.size());
    std::string_view rest = entry.data();
    PrinterNames names;
    for (std::string* name : {&names.Device, &names.Driver, &names.Port}) {
        *name = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(name->size() + 1, rest.size()));
    }
    return names;
}

DeviceMode DefaultMode(std::string device) {
    const FloatingPointScope floatingPoint;
    const UniquePrinter printer = device.empty() ? nullptr : Open(device);
    if (!printer) {
        throw EPrinter("Printer selected is not valid");
    }
    const LONG size = ::DocumentPropertiesA(nullptr, printer.get(), device.data(), nullptr, nullptr, 0);
    DeviceMode mode(std::max<LONG>(size, sizeof(DEVMODEA)));
    auto* const fields = reinterpret_cast<DEVMODEA*>(mode.data());
    const bool filled =
        size > 0 && ::DocumentPropertiesA(nullptr, printer.get(), device.data(), fields, nullptr, DM_OUT_BUFFER) >= 0;
    return filled ? mode : DeviceMode();
}

}  // namespace

const PrinterNames& TPrinter::Names() {
    ChooseDefaultIfNone();
    return m_names;
}

const DeviceMode& TPrinter::Mode() {
    ChooseDefaultIfNone();
    return m_mode;
}

void TPrinter::Select(PrinterNames names, DeviceMode mode) {
    if (mode.empty()) {
        mode = DefaultMode(names.Device);
    } else if (mode.size() < sizeof(DEVMODEA)) {
        // An old driver knows fewer fields.
        mode.resize(sizeof(DEVMODEA));
    }
    m_names = std::move(names);
    m_mode = std::move(mode);
}

int TPrinter::Copies() {
    const DEVMODEA* const mode = ModeFields();
    return mode ? std::max<int>(mode->dmCopies, 1) : 1;
}

void TPrinter::SetCopies(int copies) {
    if (DEVMODEA* const mode = ModeFields()) {
        mode->dmCopies = static_cast<short>(std::clamp(copies, 1, SHRT_MAX));
    }
}

UniqueDC TPrinter::CreateDeviceContext() {
    return CreateContext(&::CreateDCA);
}

UniqueDC TPrinter::CreateInformationContext() {
    return CreateContext(&::CreateICA);
}

void TPrinter::MakeDefault() {
    const FloatingPointScope floatingPoint;
    PrinterNames names = Names();
    if (names.Device.empty()) {
        return;
    }
    ::WriteProfileStringA(kProfileSection, kProfileEntry,
                          (names.Device + ',' + names.Driver + ',' + names.Port).c_str());
    if (const UniquePrinter printer = Open(names.Device); printer && ModeFields()) {
        ::DocumentPropertiesA(nullptr, printer.get(), names.Device.data(), ModeFields(), ModeFields(),
                              DM_IN_BUFFER | DM_OUT_DEFAULT);
    }
    // A program that has stopped answering must not stop the host too.
    ::SendMessageTimeoutA(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(kProfileSection),
                          SMTO_ABORTIFHUNG, kBroadcastMilliseconds, nullptr);
}

void TPrinter::ChooseDefaultIfNone() {
    if (m_names.Device.empty()) {
        Guard([this] { Select(DefaultNames()); });
    }
}

DEVMODEA* TPrinter::ModeFields() {
    return Mode().empty() ? nullptr : reinterpret_cast<DEVMODEA*>(m_mode.data());
}

UniqueDC TPrinter::CreateContext(decltype(&::CreateDCA) create) {
    const FloatingPointScope floatingPoint;
    const auto& [device, driver, port] = Names();
    return UniqueDC(device.empty() ? nullptr : create(driver.c_str(), device.c_str(), port.c_str(), ModeFields()));
}

TPrinter& Printer() {
    return ProcessWide<TPrinter>::Get();
}

}  // namespace lingotrove
