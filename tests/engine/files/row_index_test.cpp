/*
 * Checks the row index against a plain model. SortedOrder turns keys into row numbers, the rows in
 * that order become the index's entries, and Find must then hit the same row as Halve does on the
 * same sorted keys. With duplicate keys several rows would be right answers, so the tests pin down
 * which one comes out.
 */
#include "engine/files/row_index.h"

#include <algorithm>
#include <random>
#include <string>

#include <gmock/gmock.h>

namespace lingotrove::test {
namespace {

using namespace std::string_view_literals;

// Returns the first equal key that halving meets, not the first in order: of four equal keys at 0
// to 3 it tries (0 + 3) / 2 and returns 1. Without keys, high starts at -1 and the loop is
// skipped.
int Halve(const std::vector<std::string_view>& keys, std::string_view key) {
    for (int low = 0, high = std::ssize(keys) - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (keys[middle] == key) {
            return middle;
        }
        keys[middle] < key ? low = middle + 1 : high = middle - 1;
    }
    return -1;
}

TEST(RowIndex, SortsBytesUnsignedAndEqualKeysInTheirFixedOrder) {
    using Keys = std::vector<std::string_view>;
    EXPECT_THAT(SortedOrder(Keys{"\xE4", "Ok", "OK", "O", ""}), testing::ElementsAre(4, 3, 2, 1, 0));
    // Equal keys do not keep their input order, so a stable sort would fail here.
    EXPECT_THAT(SortedOrder(Keys{"a", "a", "a", "a"}), testing::ElementsAre(2, 3, 0, 1));
    EXPECT_THAT(SortedOrder(Keys{"b", "a", "b", "a", "b"}), testing::ElementsAre(3, 1, 4, 0, 2));
}

TEST(RowIndex, FindsTheRowThatHalvingFinds) {
    constexpr std::string_view kTexts[] = {"",  "a",    "aa",    "ab",           "b",           "B",
                                           "c", "\xFF", "a\0"sv, "same start 2", "same start 1"};
    std::mt19937 random;
    for (int count = 0; count < 200; ++count) {
        std::vector<std::string_view> keys(count);
        std::ranges::generate(keys, [&] { return kTexts[random() % std::size(kTexts)]; });

        std::vector<std::string_view> sorted;
        std::ranges::transform(SortedOrder(keys), std::back_inserter(sorted), [&](int row) { return keys[row]; });
        ASSERT_TRUE(std::ranges::is_sorted(sorted));

        // The length of a row's value tells its position.
        const std::string marks(count, '.');
        std::vector<RowIndex::Entry> entries;
        for (const std::string_view key : sorted) {
            entries.push_back({key, std::string_view(marks).substr(0, entries.size())});
        }
        const RowIndex index(entries);
        for (const std::string_view text : kTexts) {
            const std::string_view* const found = index.Find(text);
            ASSERT_EQ(found ? std::ssize(*found) : -1, Halve(sorted, text)) << count << " keys, " << text;
        }
    }
}

}  // namespace
}  // namespace lingotrove::test
