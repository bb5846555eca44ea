#pragma once

#include <windows.h>

namespace lingotrove {

/// What DllGetClassObject answers.
HRESULT GetClassObject(REFCLSID classId, REFIID iid, void** object);

/// Whether the host holds no lock and no object of the library; true too when the library has not started.
bool CanUnloadNow() noexcept;

enum class ParameterResult : DWORD { Done, Failed, Unknown };

/// What DllSetRegisterParameter answers. The one parameter, 0, is the type library's help directory.
ParameterResult SetRegisterParameter(BYTE id, const char* value);

}  // namespace lingotrove
