#pragma once

#include <string>
#include <string_view>

namespace lingotrove {

/// A value of the library's key in the system registry; `fallback` when it is missing.
std::string QoReadConfigString(const std::string& name, std::string_view fallback);

}  // namespace lingotrove
