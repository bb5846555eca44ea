#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "hostile/harness/scene.h"
#include "hostile/harness/step.h"
#include "hostile/harness/watched_library.h"

namespace lingotrove::test {

/// The number in LINGOTROVE_SWEEP, or 1. It is the seed, and multiplies the size of every sample.
unsigned SweepDepth();

/// The items in runs of `size`, of which the last may be shorter.
template <typename Item>
std::vector<std::span<const Item>> Batches(const std::vector<Item>& items, std::size_t size) {
    std::vector<std::span<const Item>> batches;
    for (std::size_t start = 0; start < items.size(); start += size) {
        batches.emplace_back(&items[start], std::min(size, items.size() - start));
    }
    return batches;
}

/// Tries many inputs against one promise: an error or a result, never a crash, a hang or a leak. Any dialog that
/// opens meanwhile is closed.
class Sweep : public testing::Test {
protected:
    Sweep();
    ~Sweep() override;

    /// Runs `body`, which must release all that it makes, and fails when the library has kept something.
    void Trial(const std::string& input, const std::function<void()>& body);
    /// The same on a new scene.
    void Trial(const std::string& kind, const std::string& input, const std::function<void(Scene&)>& body);

    /// `count` of the items for each step of the depth, or all of them.
    template <typename Item>
    std::vector<Item> Sample(std::vector<Item> items, std::size_t count) {
        std::ranges::shuffle(items, random);
        items.erase(items.begin() + std::min(items.size(), count * SweepDepth()), items.end());
        return items;
    }

    static int DialogsClosed();

    std::mt19937 random{SweepDepth()};
    Sources sources;

private:
    const Step m_seed{"the sweep with LINGOTROVE_SWEEP=" + std::to_string(SweepDepth())};
    const WatchedLibrary m_library;
    UINT_PTR m_dialogTimer;
};

}  // namespace lingotrove::test
