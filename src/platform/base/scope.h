#pragma once

#include <utility>

#include "platform/base/guard.h"

namespace lingotrove {

/// Runs an action when the scope ends, however it ends. A failure of the action is dropped.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Guard(m_action); }

private:
    Action m_action;
};

/// Gives a variable another value until the scope ends.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_previous); }

private:
    T& m_variable;
    T m_previous;
};

}  // namespace lingotrove
