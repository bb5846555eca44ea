#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace lingotrove {

/// The positions of `keys` in ascending order of their bytes. Equal keys come in the order of one particular
/// quicksort, since that order decides which of two rows of a dictionary is found.
std::vector<int> SortedOrder(std::span<const std::string_view> keys);

/// Finds among sorted rows, in constant time, the very one that a search by halving meets first.
class RowIndex {
public:
    /// All that a lookup needs of a row, so that it visits no other table. The texts must outlive the index.
    struct Entry {
        std::string_view Key;  ///< has data, even when it is empty
        std::string_view Value;
    };

    RowIndex() = default;
    explicit RowIndex(std::span<const Entry> sorted);

    /// The value of a key, or null.
    const std::string_view* Find(std::string_view key) const;

private:
    void Enter(std::span<const Entry> sorted, int low, int high);

    /// The slot that holds a key, or the free one where it belongs.
    std::size_t SlotOf(std::string_view key) const;
    bool IsFree(std::size_t slot) const { return !m_slots[slot].Key.data(); }

    std::vector<Entry> m_slots{1};  ///< a power of two of them, and always one that is free
};

}  // namespace lingotrove
