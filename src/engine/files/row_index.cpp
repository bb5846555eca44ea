#include "engine/files/row_index.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>

namespace lingotrove {
namespace {

/// The sort that fixes the order of equal keys. It recurses into the smaller side only, so its stack stays shallow.
void QuickSort(std::span<int> ranks, std::span<int> order, int left, int right) {
    while (left < right) {
        const int pivot = ranks[(left + right) / 2];
        int i = left;
        int j = right;
        while (i <= j) {
            while (ranks[i] < pivot) {
                ++i;
            }
            while (ranks[j] > pivot) {
                --j;
            }
            if (i <= j) {
                std::swap(ranks[i], ranks[j]);
                std::swap(order[i++], order[j--]);
            }
        }

        if (j - left < right - i) {
            QuickSort(ranks, order, std::exchange(left, i), j);
        } else {
            QuickSort(ranks, order, i, std::exchange(right, j));
        }
    }
}

/// A key whose first bytes are at hand as one number, which settles most comparisons.
struct SortKey {
    SortKey(std::string_view key, int keyPosition) : text(key), position(keyPosition) {
        for (std::size_t i = 0; i < sizeof start; ++i) {
            start = start << CHAR_BIT | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
        }
    }

    bool operator<(const SortKey& other) const {
        return start != other.start ? start < other.start : text < other.text;
    }

    std::uint64_t start = 0;
    std::string_view text;
    int position;
};

/// The order of the keys, in which equal ones come in no particular order.
std::vector<int> AscendingOrder(std::span<const std::string_view> keys) {
    std::vector<SortKey> sorted;
    sorted.reserve(keys.size());
    for (const std::string_view key : keys) {
        sorted.emplace_back(key, std::ssize(sorted));
    }
    std::sort(sorted.begin(), sorted.end());

    std::vector<int> order(keys.size());
    std::ranges::transform(sorted, order.begin(), &SortKey::position);
    return order;
}

}  // namespace

std::vector<int> SortedOrder(std::span<const std::string_view> keys) {
    std::vector<int> order = AscendingOrder(keys);

    // The quicksort is quadratic on input as plain as two sorted files joined. It therefore runs only when some keys
    // are equal, and compares their ranks instead of their texts.
    std::vector<int> ranks(keys.size());
    bool someEqual = false;
    for (int i = 1; i < std::ssize(order); ++i) {
        const bool equal = keys[order[i]] == keys[order[i - 1]];
        ranks[order[i]] = equal ? ranks[order[i - 1]] : i;
        someEqual |= equal;
    }
    if (someEqual) {
        std::iota(order.begin(), order.end(), 0);
        QuickSort(ranks, order, 0, std::ssize(keys) - 1);
    }
    return order;
}

RowIndex::RowIndex(std::span<const Entry> sorted) : m_slots(std::bit_ceil(2 * sorted.size())) {
    Enter(sorted, 0, std::ssize(sorted) - 1);
}

const std::string_view* RowIndex::Find(std::string_view key) const {
    const std::size_t slot = SlotOf(key);
    return IsFree(slot) ? nullptr : &m_slots[slot].Value;
}

void RowIndex::Enter(std::span<const Entry> sorted, int low, int high) {
    if (low > high) {
        return;
    }
    // Keys are entered in the order in which halving meets them, and the first of equal ones keeps the slot.
    const int middle = (low + high) / 2;
    if (const std::size_t slot = SlotOf(sorted[middle].Key); IsFree(slot)) {
        m_slots[slot] = sorted[middle];
    }
    Enter(sorted, low, middle - 1);
    Enter(sorted, middle + 1, high);
}

inline std::size_t RowIndex::SlotOf(std::string_view key) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(key)&mask;
    while (!IsFree(slot) && m_slots[slot].Key != key) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

}  // namespace lingotrove
