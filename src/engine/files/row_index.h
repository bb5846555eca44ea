#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace lingotrove {

/// The positions of `keys` in ascending order of their bytes. Equal keys come in the order of one particular
/// quicksort, since that order decides which of two rows of a dictionary is found.
std::vector<int> SortedOrder(std::span<const std::string_view> keys);

/// Finds among sorted keys, in constant time, the very one that a search by halving meets first.
class RowIndex {
public:
    RowIndex() = default;

    /// The texts of the keys must outlive the index.
    explicit RowIndex(std::span<const std::string_view> sortedKeys);

    /// The position of a key, or -1.
    int Find(std::string_view key) const;

private:
    struct Slot {
        std::string_view key;
        int position = -1;
    };

    void Enter(std::span<const std::string_view> keys, int low, int high);

    /// The slot that holds a key, or the free one where it belongs.
    std::size_t SlotOf(std::string_view key) const;

    std::vector<Slot> m_slots{1};  ///< a power of two of them, and always one that is free
};

}  // namespace lingotrove
