#pragma once

#include <windows.h>

#include "platform/base/handles.h"

namespace lingotrove {

/// Gives a dialog's controls, and the dialogs that open while it lives, the look of the system's 3-D library. Where the
/// system has no such library it does nothing. Keep it until the dialog is gone.
class [[nodiscard]] Ctl3DScope {
public:
    explicit Ctl3DScope(HWND dialog);
    Ctl3DScope(const Ctl3DScope&) = delete;
    Ctl3DScope& operator=(const Ctl3DScope&) = delete;
    ~Ctl3DScope();

private:
    UniqueLibrary m_library;
};

}  // namespace lingotrove
