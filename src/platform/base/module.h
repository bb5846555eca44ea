#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/handles.h"

namespace lingotrove {

/// The DLL or program that this code is linked into.
HINSTANCE ThisModule();
std::string ThisModuleFileName();

/// The host's executable.
std::string ProgramFileName();

/// The bytes of one of this module's resources. They stay valid while the module is loaded.
std::optional<std::string_view> FindModuleResource(const std::string& name, const char* type);

/// Loads a library from the system folder and from nowhere else; null when it is not there.
UniqueLibrary LoadSystemLibrary(std::string_view fileName);

/// An entry point of a library as the function pointer it is; null when the library lacks it.
template <typename Function>
Function FindEntryPoint(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

}  // namespace lingotrove
