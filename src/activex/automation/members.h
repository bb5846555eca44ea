#pragma once

// The rows of a member table. A class answers automation calls with a table that is chained to its parent's:
//
//     const MemberTable& TQoDictionaryDispatch::Members() const {
//         static const MemberTable table = TDispatch::Members().With<TQoDictionaryDispatch>({
//             Property(89, &TQoDictionary::CheckLevel),
//             Property(25, &TQoDictionary::Language, &TQoDictionary::SetLanguage),
//             Method(194, &TQoDictionary::TranslateContext),
//             Method(43, [](TQoDictionary& dictionary, std::string_view message, ByRef<int> language) { ... }),
//         });
//         return table;
//     }
//
// A row names a field, a member function, a free function or a lambda. If it is a member of, or first takes a reference
// to, the automation class or what that class's public `Subject()` refers to, it is called on that object. The other
// parameters are the member's arguments, converted by their types; a `std::optional` one may be left out and a `ByRef`
// one carries a result back. A put's value outside its enumeration, or too large for its type, and a character that
// does not take one byte, are refused with `EInvalidPropertyValue`. A result is anything that makes a `Variant`. A
// member with any number of arguments takes `const Arguments&` alone.

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "activex/automation/arguments.h"
#include "activex/automation/automation_object.h"
#include "activex/automation/member_table.h"

namespace lingotrove {
namespace detail {

template <typename... Types>
struct TypeList {};

// What a callable takes, its object included. These are never called; only their result types are used.
template <typename Result, typename... Parameters>
TypeList<Parameters...> ParametersOf(Result (*)(Parameters...));
template <typename Result, typename Class, typename... Parameters>
TypeList<Class&, Parameters...> ParametersOf(Result (Class::*)(Parameters...));
template <typename Result, typename Class, typename... Parameters>
TypeList<Class&, Parameters...> ParametersOf(Result (Class::*)(Parameters...) const);
template <typename Field, typename Class>
TypeList<Class&> ParametersOf(Field Class::*) requires(!std::is_function_v<Field>);

template <typename Lambda, typename... Parameters>
TypeList<Parameters...> WithoutObject(TypeList<Lambda, Parameters...>);
template <typename Lambda>
auto ParametersOf(Lambda) -> decltype(WithoutObject(ParametersOf(&Lambda::operator())));

template <typename Parameter, typename Object>
concept RefersTo = std::is_lvalue_reference_v<Parameter> &&
    std::is_base_of_v<std::remove_cvref_t<Parameter>, std::remove_cvref_t<Object>>;

template <typename Parameter, typename Self>
concept RefersToSubject = requires(Self& self) {
    requires RefersTo<Parameter, decltype(self.Subject())>;
};

/// Whether parameter `kPosition` of `kCount` is the value that a put's accessor is given, which comes last.
template <bool kIsPut, std::size_t kPosition, std::size_t kCount>
inline constexpr bool kIsPutValue = (kIsPut && kPosition + 1 == kCount);

/// Makes an accessor of `call`, which takes the automation object and then one value for each parameter.
template <bool kIsPut, typename... Parameters, typename Call, std::size_t... Positions>
Accessor MakeAccessor(Call call, std::index_sequence<Positions...>) {
    const auto run = [call](AutomationObject& object, [[maybe_unused]] const Arguments& arguments) -> Variant {
        const auto callWith = [&](auto&&... values) -> Variant {
            if constexpr (std::is_void_v<decltype(call(object, std::move(values)...))>) {
                call(object, std::move(values)...);
                return {};
            } else {
                return call(object, std::move(values)...);
            }
        };
        // Every argument is converted, from left to right, before the member does anything.
        return std::apply(callWith, std::tuple<typename ParameterOf<Parameters>::Value&&...>{
                                        ReadArgument<Parameters, kIsPutValue<kIsPut, Positions, sizeof...(Parameters)>>(
                                            arguments, Positions)...});
    };
    return {run, (0U + ... + (ParameterOf<Parameters>::kOptional ? 0U : 1U)), sizeof...(Parameters)};
}

/// Binds a callable that needs no object.
template <typename Self, bool kIsPut, typename Callable, typename... Parameters>
Accessor Bind(Callable callable, TypeList<Parameters...>) {
    const auto call = [callable](AutomationObject&, auto&&... values) -> decltype(auto) {
        return callable(std::move(values)...);
    };
    return MakeAccessor<kIsPut, Parameters...>(call, std::index_sequence_for<Parameters...>());
}

/// Binds a callable that reads a list of any length by itself.
template <typename Self, bool kIsPut, typename Callable>
Accessor Bind(Callable callable, TypeList<const Arguments&>) {
    const auto run = [callable](AutomationObject&, const Arguments& arguments) -> Variant {
        return callable(arguments);
    };
    return {run, 0, Accessor::kAnyNumber};
}

/// Binds a callable to the automation object or to its subject.
template <typename Self, bool kIsPut, typename Callable, typename Object, typename... Parameters>
Accessor Bind(Callable callable,
              TypeList<Object, Parameters...>) requires RefersTo<Object, Self> || RefersToSubject<Object, Self> {
    const auto call = [callable](AutomationObject& object, auto&&... values) -> decltype(auto) {
        auto& self = static_cast<Self&>(object);
        if constexpr (RefersTo<Object, Self>) {
            return std::invoke(callable, self, std::move(values)...);
        } else {
            return std::invoke(callable, self.Subject(), std::move(values)...);
        }
    };
    return MakeAccessor<kIsPut, Parameters...>(call, std::index_sequence_for<Parameters...>());
}

template <typename Self, bool kIsPut, typename Callable>
Accessor Bind(Callable callable) {
    if constexpr (std::is_null_pointer_v<Callable>) {
        return {};
    } else {
        return Bind<Self, kIsPut>(callable, decltype(ParametersOf(callable))());
    }
}

/// A field stands for the assignment to it; anything else is a setter already.
template <typename Setter>
Setter AsSetter(Setter setter) {
    return setter;
}

template <typename Field, typename Class>
auto AsSetter(Field Class::*field) requires(!std::is_function_v<Field>) {
    return [field](Class& object, Field value) { object.*field = std::move(value); };
}

/// A row that does not yet know its class.
template <typename Getter, typename Setter>
struct Row {
    DISPID id;
    bool isMethod;
    Getter get;
    Setter put;
};

}  // namespace detail

/// A property. The getter's arguments are its indexes; the setter takes them too, and then the value.
template <typename Getter, typename Setter>
auto Property(DISPID id, Getter get, Setter set) {
    return detail::Row<Getter, decltype(detail::AsSetter(set))>{id, false, get, detail::AsSetter(set)};
}

/// A property that is a plain field.
template <typename Field, typename Class>
auto Property(DISPID id, Field Class::*field) {
    static_assert(!std::is_function_v<Field>, "a getter needs its setter, or is ReadOnly");
    return Property(id, field, field);
}

template <typename Getter>
auto ReadOnly(DISPID id, Getter get) {
    return detail::Row<Getter, std::nullptr_t>{id, false, get, nullptr};
}

template <typename Callable>
auto Method(DISPID id, Callable callable) {
    return detail::Row<Callable, std::nullptr_t>{id, true, callable, nullptr};
}

/// A row of the table of `Self`.
template <typename Self>
struct MemberOf : MemberInfo {
    template <typename Getter, typename Setter>
    MemberOf(detail::Row<Getter, Setter> row)  // NOLINT(google-explicit-constructor): a table is a list of rows
        : MemberInfo{row.id, row.isMethod, detail::Bind<Self, false>(row.get), detail::Bind<Self, true>(row.put)} {}
};

}  // namespace lingotrove
