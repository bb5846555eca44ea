/*
 * Makes damaged copies of sound bytes, each with a description of what was done to it. Truncations
 * goes through every length short of the whole, while RandomDamage draws from the caller's
 * generator, so the same state of it gives the same copies.
 */
#include "hostile/harness/damage.h"

#include <string_view>

#include <gtest/gtest.h>

namespace lingotrove::test {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the full length of the literals that contain a NUL; without it they would
// end at the first one.
constexpr std::string_view kBinaryExtremes[]{
    "\0"sv, "\x01", "\x7F", "\x80", "\xFF", "\xFF\xFF", "\xFF\xFF\xFF\x7F", "\0\0\0\x80"sv, "\xFF\xFF\xFF\xFF",
};
constexpr std::string_view kTextExtremes[]{
    "\t", "\r\n", "|", ",", "#", "(", ".", "=", "-1", "256", "65536", "2147483647", "-2147483648", "99999999999",
};

void DamageOnePlace(Damaged& damaged, std::mt19937& random) {
    const auto below = [&](std::size_t limit) { return random() % limit; };
    // The end counts as a place too, which also keeps the remainder defined for empty bytes. Near
    // the end, replace and substr stop at the last byte.
    const std::size_t place = below(damaged.Bytes.size() + 1);
    std::size_t removed = 1;
    std::string inserted;
    switch (below(5)) {
    case 0:
        inserted = static_cast<char>(random());
        break;
    case 1:
        inserted = kBinaryExtremes[below(std::size(kBinaryExtremes))];
        removed = inserted.size();
        break;
    case 2:
        inserted = kTextExtremes[below(std::size(kTextExtremes))];
        break;
    case 3:
        removed += below(8);
        break;
    default:
        // Repeats bytes in front of themselves: with "abcdef", place 2 and a length of 3, the
        // result is "abcdecdef".
        inserted = damaged.Bytes.substr(place, below(32));
        removed = 0;
    }
    damaged.Bytes.replace(place, removed, inserted);
    // Later places are counted in the bytes as the earlier steps left them.
    damaged.Description += std::to_string(removed) + " bytes at " + std::to_string(place) + " replaced by " +
                           testing::PrintToString(inserted) + "; ";
}

}  // namespace

std::vector<Damaged> Truncations(const std::string& sound) {
    std::vector<Damaged> truncations;
    for (std::size_t size = 0; size < sound.size(); ++size) {
        truncations.push_back({"the first " + std::to_string(size) + " bytes", sound.substr(0, size)});
    }
    return truncations;
}

std::vector<Damaged> RandomDamage(const std::string& sound, std::size_t count, std::mt19937& random) {
    std::vector<Damaged> copies(count, {"", sound});
    for (Damaged& copy : copies) {
        for (auto places = 1 + random() % 3; places > 0; --places) {
            DamageOnePlace(copy, random);
        }
    }
    return copies;
}

}  // namespace lingotrove::test
