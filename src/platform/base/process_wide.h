#pragma once

#include <utility>

#include "platform/base/errors.h"

namespace lingotrove {

/// Holds the process's one `T` and makes it reachable while the holder lives. Each room lists its holders in one
/// structure, so state starts and stops in the order written there and never by static initialisation.
template <typename T>
class ProcessWide {
public:
    template <typename... Arguments>
    explicit ProcessWide(Arguments&&... arguments) : m_value(std::forward<Arguments>(arguments)...) {
        s_instance = &m_value;
    }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;
    ~ProcessWide() { s_instance = nullptr; }

    static T& Get() {
        if (!s_instance) {
            throw EInvalidOperation("The library is not running");
        }
        return *s_instance;
    }

    /// For destructors, which can run after the library has stopped.
    static T* TryGet() noexcept { return s_instance; }

private:
    static inline T* s_instance = nullptr;
    T m_value;
};

}  // namespace lingotrove
