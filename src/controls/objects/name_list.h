#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "activex/automation/members.h"

namespace lingotrove {

/// A row for the names of the months or the days, which a host counts from 1.
template <typename Record, std::size_t Count>
auto NameList(DISPID id, std::array<std::string, Count> Record::*names) {
    const auto name = [names](Record& record, int number) -> std::string& {
        if (number < 1 || number > static_cast<int>(Count)) {
            throw EMemberResult(DISP_E_BADINDEX);
        }
        return (record.*names)[number - 1];
    };
    return Property(id, name,
                    [name](Record& record, int number, std::string_view text) { name(record, number) = text; });
}

}  // namespace lingotrove
