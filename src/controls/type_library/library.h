/*
 * Joins the library's GUID and its version, 1.0, in one constant.
 */
#pragma once

#include "activex/automation/type_info.h"
#include "controls/type_library/identifiers.h"

namespace lingotrove {

inline constexpr TypeLibraryId kTypeLibrary{kTypeLibraryId, kTypeLibraryMajor, kTypeLibraryMinor};

}  // namespace lingotrove
