#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/handles.h"

namespace lingotrove {

/// A printer that the system does not know.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

struct PrinterNames {
    std::string Device;
    std::string Driver;
    std::string Port;
};

/// The bytes of a DEVMODEA and of the driver's own data behind it.
using DeviceMode = std::vector<std::byte>;

/// The current printer, which is the system's default one until another is chosen. On a system without printers its
/// names and its mode are empty.
class TPrinter {
public:
    const PrinterNames& Names();
    const DeviceMode& Mode();

    /// Without a mode the printer starts from its default one; then `EPrinter` is raised if it cannot be opened.
    void Select(PrinterNames names, DeviceMode mode = {});

    int Copies();
    void SetCopies(int copies);

    /// A context to print on, and one that only answers questions; null when the system refuses.
    UniqueDC CreateDeviceContext();
    UniqueDC CreateInformationContext();

    /// Makes this printer the system's default, and the mode the printer's.
    void MakeDefault();

private:
    void ChooseDefaultIfNone();
    DEVMODEA* ModeFields();
    UniqueDC CreateContext(decltype(&::CreateDCA) create);

    PrinterNames m_names;
    DeviceMode m_mode;
};

TPrinter& Printer();

}  // namespace lingotrove
