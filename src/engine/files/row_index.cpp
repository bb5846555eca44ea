#include "engine/files/row_index.h"

#include <algorithm>
#include <bit>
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

}  // namespace

std::vector<int> SortedOrder(std::span<const std::string_view> keys) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int position) { return keys[position]; });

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

RowIndex::RowIndex(std::span<const std::string_view> sortedKeys) : m_slots(std::bit_ceil(2 * sortedKeys.size())) {
    Enter(sortedKeys, 0, std::ssize(sortedKeys) - 1);
}

int RowIndex::Find(std::string_view key) const {
    return m_slots[SlotOf(key)].position;
}

void RowIndex::Enter(std::span<const std::string_view> keys, int low, int high) {
    if (low > high) {
        return;
    }
    // Keys are entered in the order in which halving meets them, and the first of equal ones keeps the slot.
    const int middle = (low + high) / 2;
    Slot& slot = m_slots[SlotOf(keys[middle])];
    if (slot.position < 0) {
        slot = {keys[middle], middle};
    }
    Enter(keys, low, middle - 1);
    Enter(keys, middle + 1, high);
}

std::size_t RowIndex::SlotOf(std::string_view key) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = mask & std::hash<std::string_view>{}(key);
    while (m_slots[slot].position >= 0 && m_slots[slot].key != key) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

}  // namespace lingotrove
