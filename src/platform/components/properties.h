#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/set.h"
#include "platform/components/persistent.h"

namespace lingotrove {

enum class PropertyKind { Integer, Boolean, Char, Enumeration, Set, String, Object };

/// Every kind but a string and an object is held as its ordinal; that of a set is its bits.
using PropertyValue = std::variant<int, std::string, TObject*>;

template <typename T>
PropertyValue ToPropertyValue(const T& value) {
    if constexpr (EnumSet<T>) {
        return value.Bits();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_base_of_v<TObject, T>) {
        return const_cast<T*>(&value);
    } else if constexpr (std::is_convertible_v<T, TObject*>) {
        return value;
    } else {
        return std::string(value);
    }
}

/// One published property of a class; `Published` makes it.
struct PropertyInfo {
    std::string_view Name;
    PropertyKind Kind = PropertyKind::Integer;
    std::span<const char* const> MemberNames;  ///< of an enumeration or a set, by ordinal
    std::function<PropertyValue(TPersistent&)> Get;
    std::function<void(TPersistent&, const PropertyValue&)> Set;  ///< none for an object, which is changed in place
    std::optional<PropertyValue> DefaultValue;
    bool Stored = true;

    /// Names the value of a new object, which then need not be stored.
    PropertyInfo Default(const auto& value) && {
        DefaultValue = ToPropertyValue(value);
        return std::move(*this);
    }

    /// The property is never written, though a value found in stored data is still read.
    PropertyInfo NotStored() && {
        Stored = false;
        return std::move(*this);
    }

    int GetOrdinal(TPersistent& object) const { return std::get<int>(Get(object)); }
    std::string GetString(TPersistent& object) const { return std::get<std::string>(Get(object)); }
    TObject* GetObjectValue(TPersistent& object) const { return std::get<TObject*>(Get(object)); }
};

/// The published properties of a class: the inherited ones first, each class's in the order it declares them.
/// One that is declared again keeps its place.
class PropertyTable {
public:
    /// The table of a derived class.
    PropertyTable With(std::initializer_list<PropertyInfo> own) const;

    auto begin() const { return m_properties.begin(); }
    auto end() const { return m_properties.end(); }

    /// By name, without regard to case; null when there is none.
    const PropertyInfo* Find(std::string_view name) const;

private:
    std::vector<PropertyInfo> m_properties;
};

namespace detail {

/// What the type of a property says about it.
template <typename Value>
PropertyInfo DescribeProperty(std::string_view name) {
    PropertyInfo info;
    info.Name = name;
    if constexpr (std::is_same_v<Value, bool>) {
        info.Kind = PropertyKind::Boolean;
    } else if constexpr (std::is_same_v<Value, char>) {
        info.Kind = PropertyKind::Char;
    } else if constexpr (std::is_integral_v<Value>) {
        info.Kind = PropertyKind::Integer;
    } else if constexpr (std::is_enum_v<Value>) {
        info.Kind = PropertyKind::Enumeration;
        info.MemberNames = kMemberNames<Value>;
    } else if constexpr (EnumSet<Value>) {
        info.Kind = PropertyKind::Set;
        info.MemberNames = kMemberNames<typename Value::Member>;
    } else if constexpr (std::is_same_v<Value, std::string>) {
        info.Kind = PropertyKind::String;
    } else {
        info.Kind = PropertyKind::Object;
    }
    return info;
}

template <typename Value>
Value FromPropertyValue(const PropertyValue& value) {
    if constexpr (EnumSet<Value>) {
        return Value::FromBits(std::get<int>(value));
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return std::get<std::string>(value);
    } else {
        return static_cast<Value>(std::get<int>(value));
    }
}

template <typename Class, typename Getter>
using PropertyType = std::remove_cvref_t<std::invoke_result_t<Getter Class::*, Class&>>;

template <typename Class, typename Getter>
PropertyInfo DescribeReading(std::string_view name, Getter Class::*get) {
    PropertyInfo info = DescribeProperty<PropertyType<Class, Getter>>(name);
    info.Get = [get](TPersistent& object) { return ToPropertyValue(std::invoke(get, static_cast<Class&>(object))); };
    return info;
}

}  // namespace detail

/// Publishes a property that is read from a field or a getter and written by a setter.
template <typename Class, typename Getter, typename SetterClass, typename Setter>
PropertyInfo Published(std::string_view name, Getter Class::*get, Setter SetterClass::*set) {
    using Value = detail::PropertyType<Class, Getter>;
    PropertyInfo info = detail::DescribeReading(name, get);
    info.Set = [set](TPersistent& object, const PropertyValue& value) {
        auto& target = static_cast<SetterClass&>(object);
        if constexpr (std::is_function_v<Setter>) {
            (target.*set)(detail::FromPropertyValue<Value>(value));
        } else {
            target.*set = detail::FromPropertyValue<Value>(value);
        }
    };
    return info;
}

/// Publishes a plain field, or the field or getter that gives an object.
template <typename Class, typename Getter>
PropertyInfo Published(std::string_view name, Getter Class::*get) {
    using Value = detail::PropertyType<Class, Getter>;
    if constexpr (std::is_base_of_v<TObject, std::remove_pointer_t<Value>>) {
        return detail::DescribeReading(name, get);
    } else {
        static_assert(!std::is_function_v<Getter>, "a getter needs its setter");
        return Published(name, get, get);
    }
}

/// A published set property by name; `EInvalidOperation` when the object has no such set.
int GetSetPropValue(TPersistent& object, std::string_view name);
void SetSetPropValue(TPersistent& object, std::string_view name, int bits);
std::span<const char* const> GetSetPropMembers(const TPersistent& object, std::string_view name);

/// The members that are in the set, as "[first, second]".
std::string GetSetPropAsString(TPersistent& object, std::string_view name);

}  // namespace lingotrove
