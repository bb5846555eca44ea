#pragma once

#include <string>

namespace lingotrove {

/// What Windows calls an error, without a full stop or line end; empty for one that it has no text for.
std::string SysErrorMessage(unsigned long error);

}  // namespace lingotrove
