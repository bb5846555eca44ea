#pragma once

#include <algorithm>
#include <chrono>
#include <concepts>

namespace lingotrove::bench {

using Seconds = std::chrono::duration<double>;

Seconds Time(std::invocable auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

struct Comparison {
    Seconds Work = Seconds::max();
    Seconds Baseline = Seconds::max();
};

/// The best times of two sides, each of which times itself. They take turns, so that both meet the same machine.
Comparison Compare(int rounds, std::invocable auto work, std::invocable auto baseline) {
    Comparison best;
    for (int round = 0; round < rounds; ++round) {
        best.Work = std::min(best.Work, work());
        best.Baseline = std::min(best.Baseline, baseline());
    }
    return best;
}

}  // namespace lingotrove::bench
