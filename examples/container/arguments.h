#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "container/value.h"

namespace container {

/// The arguments of an incoming call, in the order in which the caller wrote them. A put's new value is the last.
class Arguments {
public:
    explicit Arguments(const DISPPARAMS& parameters) : m_parameters(parameters) {}

    std::size_t Count() const { return m_parameters.cArgs; }
    /// The value, followed through any reference.
    Value operator[](std::size_t index) const;
    Value Last() const { return (*this)[Count() - 1]; }
    /// The type as it was passed, with VT_BYREF.
    VARTYPE TypeOf(std::size_t index) const { return At(index).vt; }

    /// Answers through an argument that was passed by reference.
    void Set(std::size_t index, const Value& value) const;

private:
    VARIANT& At(std::size_t index) const;

    const DISPPARAMS& m_parameters;
};

/// The body of a member or an event handler: any lambda that takes `const Arguments&` or nothing, and gives what
/// a Value can hold or nothing. A ComError thrown by it fails the call with its result, any other exception with
/// DISP_E_EXCEPTION.
class Handler {
public:
    Handler() = default;

    template <typename Body>
    requires(!std::same_as<Body, Handler>) &&
        (std::invocable<Body&> ||
         std::invocable<Body&, const Arguments&>)Handler(Body body)  // NOLINT(google-explicit-constructor)
        : m_body(std::make_shared<Function>(
              [body = std::move(body)](const Arguments& arguments) mutable { return Run(body, arguments); })) {}

    explicit operator bool() const { return m_body != nullptr; }
    Value operator()(const Arguments& arguments) const { return (*m_body)(arguments); }

private:
    using Function = std::function<Value(const Arguments&)>;

    template <typename Body>
    static Value Run(Body& body, const Arguments& arguments) {
        const auto call = [&] {
            if constexpr (std::invocable<Body&>) {
                return body();
            } else {
                return body(arguments);
            }
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    /// Shared, so that a copy keeps the body alive while it runs, and a mutable lambda keeps its state.
    std::shared_ptr<Function> m_body;
};

}  // namespace container
