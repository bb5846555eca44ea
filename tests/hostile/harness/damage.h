#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace lingotrove::test {

struct Damaged {
    /// What was done, precisely enough to do it again by hand.
    std::string Description;
    std::string Bytes;
};

/// Every beginning of the bytes, from none of them on.
std::vector<Damaged> Truncations(const std::string& sound);

/// Copies in which up to three places are overwritten, cut out, repeated or given an extreme number.
std::vector<Damaged> RandomDamage(const std::string& sound, std::size_t count, std::mt19937& random);

}  // namespace lingotrove::test
