#pragma once

#include <vector>

namespace lingotrove {

/// What the system supports, in the order in which it lists them.
std::vector<int> SystemCodePages();
std::vector<int> SystemLocaleIds();

}  // namespace lingotrove
