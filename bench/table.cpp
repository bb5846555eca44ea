/*
 * Writes the results to standard output as a Markdown table, heading first. `PrintRatio` and
 * `PrintSize` turn their figures into text and a verdict, and leave the row itself to `PrintRow`,
 * which flushes it at once.
 */
#include "bench/table.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace lingotrove::bench {
namespace {

std::string Decimal(double number, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

// Switches units at 0.1 ms: 0.00005 s gives "50000 ns", and 0.0025 s gives "2.5 ms".
std::string TimeText(Seconds time) {
    return time.count() < 1e-4 ? Decimal(time.count() * 1e9, 0) + " ns" : Decimal(time.count() * 1e3, 1) + " ms";
}

}  // namespace

void PrintHeading() {
    std::cout << "| Work | Measured | Goal | Met |\n|---|---|---|---|" << std::endl;
}

void PrintRow(std::string_view work, std::string_view measured, std::string_view goal, bool met) {
    std::cout << "| " << work << " | " << measured << " | " << goal << " | " << (met ? "yes" : "**no**") << " |"
              << std::endl;
}

void PrintRatio(std::string_view work, const Comparison& times, int limit, std::string_view baseline) {
    // The verdict uses the unrounded ratio: 3.04 prints as "3.0 times" yet misses a limit of 3.
    const double ratio = times.Work / times.Baseline;
    PrintRow(work, Decimal(ratio, 1) + " times (" + TimeText(times.Work) + " against " + TimeText(times.Baseline) + ")",
             "at most " + std::to_string(limit) + " times " + std::string(baseline), ratio <= limit);
}

void PrintSize(std::string_view what, std::uintmax_t bytes, int megabytes) {
    // A megabyte is 1,000,000 bytes here, and reaching the limit exactly does not meet the goal.
    const double size = static_cast<double>(bytes) / 1e6;
    PrintRow(what, Decimal(size, 1) + " MB", "under " + std::to_string(megabytes) + " MB", size < megabytes);
}

}  // namespace lingotrove::bench
