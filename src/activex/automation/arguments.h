#pragma once

#include <windows.h>

#include <oleauto.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "activex/automation/com_errors.h"
#include "activex/automation/variant.h"
#include "platform/base/set.h"

namespace lingotrove {

/// The arguments of an automation call by their place in the member's list, whether passed by position or by name.
class Arguments {
public:
    /// The value of a put counts as the last argument. Raises `EMemberResult` for parameters that make no sense.
    Arguments(const DISPPARAMS& parameters, bool isPut);

    /// The length of the list, up to the last argument that is there.
    std::size_t Count() const { return m_count; }

    /// Null for an argument that was left out.
    const VARIANT* Find(std::size_t position) const {
        const UINT all = m_parameters.cArgs;
        return position < all - m_named ? &m_parameters.rgvarg[all - 1 - position] : FindNamed(position);
    }

private:
    const VARIANT* FindNamed(std::size_t position) const;

    const DISPPARAMS& m_parameters;
    bool m_isPut;
    std::size_t m_named = 0;
    std::size_t m_count = 0;
};

/// A member's parameter that also carries a result back, if the host passed a variable.
template <typename T>
class ByRef {
public:
    explicit ByRef(const VARIANT& argument) : m_argument(argument) {}

    T Get() const { return OleVarTo<T>(m_argument); }
    void Set(const T& value) const { OleVarSet(m_argument, value); }

private:
    const VARIANT& m_argument;
};

namespace detail {

/// The text of an argument for the length of a call. A string of ordinary length takes nothing from the heap.
class TextArgument {
public:
    explicit TextArgument(const VARIANT& argument);

    operator std::string_view() const {  // NOLINT(google-explicit-constructor): the member's parameter binds to it
        return m_shortSize > 0 ? std::string_view(m_short.data(), m_shortSize) : m_other;
    }

private:
    std::array<char, 256> m_short;
    std::size_t m_shortSize = 0;
    std::string m_other;
};

/// How an argument becomes a member's parameter of type `T`: `Read` gives a `Value`, which the parameter binds to.
template <typename T>
struct Parameter {
    using Value = T;
    static constexpr bool kOptional = false;
    static Value Read(const VARIANT& argument) { return OleVarTo<T>(argument); }
};

template <>
struct Parameter<std::string_view> {
    using Value = TextArgument;
    static constexpr bool kOptional = false;
    static Value Read(const VARIANT& argument) { return Value(argument); }
};

template <typename T>
struct Parameter<ByRef<T>> {
    using Value = ByRef<T>;
    static constexpr bool kOptional = false;
    static Value Read(const VARIANT& argument) { return Value(argument); }
};

template <typename T>
struct Parameter<std::optional<T>> {
    using Value = std::optional<typename Parameter<T>::Value>;
    static constexpr bool kOptional = true;
    static Value Read(const VARIANT& argument) {
        return IsMissing(argument) ? Value() : Value(std::in_place, Parameter<T>::Read(argument));
    }
};

template <typename T>
using ParameterOf = Parameter<std::remove_cvref_t<T>>;

/// The value of a put, which is read as any argument is.
template <typename T>
struct PutValue : Parameter<T> {};

/// A number that is no member of its enumeration, or that its type cannot hold, is refused as containers refuse an
/// invalid property value, so that it neither wraps round nor stands for a member that there is not.
template <OleInteger T>
requires(NamedEnum<T> || sizeof(T) < sizeof(int)) struct PutValue<T> {
    using Value = T;
    static constexpr bool kOptional = false;
    static Value Read(const VARIANT& argument) {
        const int value = OleVarToInt(argument);
        if (!Holds(value)) {
            throw EInvalidPropertyValue();
        }
        return static_cast<T>(value);
    }

private:
    static bool Holds(int value) {
        if constexpr (NamedEnum<T>) {
            return value >= 0 && static_cast<std::size_t>(value) < kMemberNames<T>.size();
        } else {
            using Held =
                typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
            return std::in_range<Held>(value);
        }
    }
};

/// Reads the put's value with `PutValue`, and every other argument with `Parameter`.
template <typename T, bool kIsPutValue = false>
typename ParameterOf<T>::Value ReadArgument(const Arguments& arguments, std::size_t position) {
    if (const VARIANT* argument = arguments.Find(position)) {
        if constexpr (kIsPutValue) {
            return PutValue<std::remove_cvref_t<T>>::Read(*argument);
        }
        return ParameterOf<T>::Read(*argument);
    }
    if constexpr (ParameterOf<T>::kOptional) {
        return std::nullopt;
    } else {
        throw EMemberResult(DISP_E_PARAMNOTOPTIONAL);
    }
}

}  // namespace detail
}  // namespace lingotrove
