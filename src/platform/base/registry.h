#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace lingotrove {

/// A string value of the registry, or nothing when the key or the value is missing. A value of another type raises
/// `ERegistryError`.
std::optional<std::string> ReadRegistryString(HKEY root, const std::string& key, const std::string& name);

}  // namespace lingotrove
