#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/base/set.h"

namespace lingotrove {

class TQoDictionary;

enum TSelectDirOpt : std::uint8_t {
    sdAllowCreate,    ///< the user may type a name
    sdPerformCreate,  ///< the chosen directory is created when it does not exist
    sdPrompt,         ///< ask before accepting a typed directory that does not exist
};
using TSelectDirOpts = Set<TSelectDirOpt>;

constexpr auto MemberNames(TSelectDirOpt) {
    return std::array{"sdAllowCreate", "sdPerformCreate", "sdPrompt"};
}

/// Lets the user pick a directory, starting at `directory` or, when that cannot be opened, at the current one. Tells
/// whether they confirmed it; only then `directory` is changed. Raises `EInOutError` when it cannot be created.
bool QoSelectDirectory(std::string& directory, TSelectDirOpts options, int helpContext, TQoDictionary* dictionary);

}  // namespace lingotrove
