#pragma once

#include <windows.h>

namespace lingotrove {

/// The window messages and the atom that the common dialogs hold in the system while the library is loaded.
class RegisteredDialogNames {
public:
    RegisteredDialogNames();
    RegisteredDialogNames(const RegisteredDialogNames&) = delete;
    RegisteredDialogNames& operator=(const RegisteredDialogNames&) = delete;
    ~RegisteredDialogNames();

    /// What a dialog sends its owner when its Help button is pressed.
    UINT HelpMessage() const { return m_helpMessage; }

private:
    UINT m_helpMessage;
    ATOM m_atom;
};

}  // namespace lingotrove
