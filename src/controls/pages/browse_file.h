#pragma once

#include <string>
#include <string_view>

namespace lingotrove {

/// Lets the user pick an existing file, in a dialog that is not translated. Tells whether the user confirmed it; only
/// then `fileName` is changed.
bool QoBrowseFile(std::string_view initialDir, std::string_view filter, std::string& fileName);

}  // namespace lingotrove
