#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace lingotrove {

/// When the Euro sign takes the place of a local currency symbol.
enum TQoEuro : std::uint8_t { qoeNormal, qoeBusiness, qoeIgnore };

constexpr auto MemberNames(TQoEuro) {
    return std::array{"qoeNormal", "qoeBusiness", "qoeIgnore"};
}

/// The phases of the change to the Euro; `qoeNone` stands for a locale that takes no part in it.
enum TQoEMU : std::uint8_t { qoeNone, qoeLocal, qoeLocalAndEuro, qoeEuroAndLocal, qoeEuro };

/// The library-wide mode, which the `Euro` property of every dictionary sets.
TQoEuro& EuroMode();

bool IsEMUMember(int locale);

TQoEMU EMUPhaseOn(std::chrono::year_month_day date);

/// The phase of today's local date.
TQoEMU QoGetEMUPhase();

bool ShowsEuroSign(TQoEMU phase, TQoEuro mode);

}  // namespace lingotrove
