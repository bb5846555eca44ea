#pragma once

#include <windows.h>

#include <string>

namespace lingotrove {

/// What Windows calls an error, without a full stop or line end; empty for one that it has no text for.
std::string SysErrorMessage(unsigned long error);

/// While it lives, a drive without a disk makes a call fail instead of bringing up a box of the system's.
class [[nodiscard]] QuietDriveErrors {
public:
    QuietDriveErrors() { ::SetErrorMode(m_mode | SEM_FAILCRITICALERRORS); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;
    ~QuietDriveErrors() { ::SetErrorMode(m_mode); }

private:
    UINT m_mode = ::SetErrorMode(SEM_FAILCRITICALERRORS);
};

}  // namespace lingotrove
