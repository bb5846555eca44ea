#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bench/timing.h"

namespace lingotrove::bench {

void PrintHeading();
void PrintRow(std::string_view work, std::string_view measured, std::string_view goal, bool met);

/// A row whose goal is that the work takes at most `limit` times as long as what `baseline` names.
void PrintRatio(std::string_view work, const Comparison& times, int limit, std::string_view baseline);

/// A row whose goal is to stay under so many millions of bytes.
void PrintSize(std::string_view what, std::uintmax_t bytes, int megabytes);

}  // namespace lingotrove::bench
