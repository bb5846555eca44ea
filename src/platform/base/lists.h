#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "platform/base/errors.h"

namespace lingotrove {

/// Raises the list-index error unless 0 <= index < count.
inline void CheckIndex(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
}

/// The item at an index that came from outside.
template <typename List>
decltype(auto) ItemAt(List& list, int index) {
    CheckIndex(index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

template <typename List, typename Item>
bool Contains(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

}  // namespace lingotrove
