#pragma once

#include <concepts>
#include <exception>
#include <type_traits>

namespace lingotrove {

/// The report of a failure that has nobody to be told to.
inline constexpr auto kUnreported = [](const std::exception&) {};

/// The boundary between the library and Windows or the host: runs `body` and lets no exception out, since one that
/// crosses a system frame ends the process. `report` hears of the failure and may itself fail. Tells whether
/// `body` ran to its end.
template <std::invocable Body, std::invocable<const std::exception&> Report = decltype(kUnreported)>
bool Guard(Body&& body, Report report = {}) noexcept {
    static_assert(std::is_void_v<std::invoke_result_t<Body>>, "name the result that stands for a failure");
    try {
        try {
            body();
            return true;
        } catch (const std::exception& error) {
            report(error);
        }
    } catch (...) {
        // Nothing more can be said about a foreign exception or a report that failed.
    }
    return false;
}

/// The same for a body with a result; `failure` takes its place when the body throws.
template <std::invocable Body, std::invocable<const std::exception&> Report = decltype(kUnreported)>
std::invoke_result_t<Body> Guard(std::invoke_result_t<Body> failure, Body&& body, Report report = {}) noexcept {
    auto result = failure;
    Guard([&] { result = body(); }, report);
    return result;
}

}  // namespace lingotrove
