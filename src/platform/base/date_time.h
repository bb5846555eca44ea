#pragma once

#include <compare>

namespace lingotrove {

/// Days since 30 December 1899 with the time as the fraction, exactly as automation holds a date.
struct TDateTime {
    double Days = 0;

    friend auto operator<=>(TDateTime, TDateTime) = default;
};

}  // namespace lingotrove
