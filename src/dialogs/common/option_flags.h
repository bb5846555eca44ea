#pragma once

#include <windows.h>

#include <cstddef>
#include <iterator>

#include "platform/base/set.h"

namespace lingotrove {

/// An enumeration of options that has, beside it, a function that lists the system's flag for each of its members.
template <typename Option>
concept DialogOption = NamedEnum<Option> &&(std::size(SystemFlags(Option{})) == std::size(kMemberNames<Option>));

template <DialogOption Option>
constexpr DWORD OptionsToFlags(Set<Option> options) {
    DWORD flags = 0;
    for (std::size_t ordinal = 0; const DWORD flag : SystemFlags(Option{})) {
        flags |= options.Has(static_cast<Option>(ordinal++)) ? flag : 0;
    }
    return flags;
}

/// An option that has no flag is never in the result.
template <DialogOption Option>
constexpr Set<Option> FlagsToOptions(DWORD flags) {
    Set<Option> options;
    for (std::size_t ordinal = 0; const DWORD flag : SystemFlags(Option{})) {
        options.Assign(static_cast<Option>(ordinal++), (flags & flag) != 0);
    }
    return options;
}

}  // namespace lingotrove
