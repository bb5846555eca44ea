#pragma once

#include <functional>
#include <type_traits>

#include "activex/automation/variant.h"

namespace lingotrove::detail {

/// An argument of an event, passed by value.
template <typename T>
class EventArgument {
public:
    explicit EventArgument(const T& value) : m_value(value) {}

    Variant Passed() const {
        if constexpr (std::is_convertible_v<T, IDispatch*> || std::is_convertible_v<T, ComPtr<IDispatch>>) {
            return Variant::Object(ComPtr<IDispatch>(m_value).Get());
        } else {
            return m_value;
        }
    }
    void TakeAnswer() const {}

private:
    const T& m_value;
};

/// One that is passed by reference, and gets the value that the sinks left in it.
template <typename T>
class EventArgument<std::reference_wrapper<T>> {
public:
    explicit EventArgument(T& variable) : m_variable(variable), m_value(variable) {}

    Variant Passed() { return m_value.Reference(); }
    void TakeAnswer() const { m_variable = OleVarTo<T>(m_value); }

private:
    T& m_variable;
    Variant m_value;
};

}  // namespace lingotrove::detail
