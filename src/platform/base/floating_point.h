#pragma once

#include <cfenv>

namespace lingotrove {

/// Gives the host its floating-point control word back: printer drivers and shell extensions are known to change it.
class [[nodiscard]] FloatingPointScope {
public:
    FloatingPointScope() { std::fegetenv(&m_environment); }
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;
    ~FloatingPointScope() { std::fesetenv(&m_environment); }

private:
    std::fenv_t m_environment{};
};

}  // namespace lingotrove
