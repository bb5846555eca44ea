#pragma once

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "container/com.h"

// Values and members convert implicitly, so that a call reads as it does in Visual Basic.
// NOLINTBEGIN(google-explicit-constructor)

namespace container {

class Value;

/// A member of an automation object, by name or by dispid.
struct Member {
    Member(const char* name) : Name(name) {}
    Member(std::string name) : Name(std::move(name)) {}
    Member(std::integral auto id) : Id(id) {}

    std::string Name;
    DISPID Id = DISPID_UNKNOWN;
};

/// Late-bound calls on an automation object. A call that fails throws ComError.
///
///     dictionary.Put("Language", 2);
///     list.Put("List", 0, "First");
///     std::string name = dictionary.Call("Languages", 1).Get("EnglishName").Text();
class LateBound {
public:
    template <typename... Indexes>
    Value Get(const Member& member, const Indexes&... indexes) const;

    template <typename... Arguments>
    Value Call(const Member& member, const Arguments&... arguments) const;

    /// The new value comes last, after any indexes.
    template <typename... Arguments>
    void Put(const Member& member, const Arguments&... arguments) const;

    /// A put by reference, which is what Visual Basic's `Set` makes.
    template <typename Object>
    void Set(const Member& member, const Object& object) const;

    /// Any of the above, with `flags` as IDispatch::Invoke takes them.
    Value Send(const Member& member, WORD flags, const std::vector<Value>& arguments) const;

    bool Has(std::string_view name) const;

    /// The object, with no reference added; null for Nothing.
    virtual IDispatch* Dispatch() const = 0;

protected:
    ~LateBound() = default;
};

/// An owned VARIANT. One that holds an object can be called.
class Value final : public LateBound {
public:
    Value() = default;
    Value(bool value);
    Value(short value);
    Value(long value);
    Value(double value);
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(std::string_view text);
    Value(IDispatch* object);
    Value(const LateBound& object) : Value(object.Dispatch()) {}

    template <typename Integer>
    requires std::integral<Integer> || std::is_enum_v<Integer> Value(Integer value) : Value(static_cast<long>(value)) {}

    template <std::derived_from<IDispatch> Object>
    Value(const ComPtr<Object>& object) : Value(static_cast<IDispatch*>(object.Get())) {}

    /// A copy, of the type that the VARIANT has.
    explicit Value(const VARIANT& variant);

    Value(const Value& other) : Value(other.m_variant) {}
    Value(Value&& other) noexcept : m_variant(std::exchange(other.m_variant, {})) {}
    Value& operator=(Value other) noexcept;
    ~Value() { ::VariantClear(&m_variant); }

    static Value Null();
    static Value Nothing() { return static_cast<IDispatch*>(nullptr); }
    /// An optional argument that is left out.
    static Value Missing();
    static Value Date(DATE date);

    /// This variable as a by-reference argument of its present type, as compiled Visual Basic passes it.
    Value ByReference();
    /// This variable as a by-reference VARIANT, as scripts pass it.
    Value ByVariantReference();

    VARTYPE Type() const { return m_variant.vt; }
    const VARIANT& Variant() const { return m_variant; }
    /// Empties the value for a call to fill.
    VARIANT* Receive();
    /// Hands the VARIANT over to the caller.
    VARIANT Detach() { return std::exchange(m_variant, {}); }

    /// These convert as automation does in U.S. English, and throw when it cannot.
    Value As(VARTYPE type) const;
    std::string Text() const;
    int Int() const { return As(VT_I4).m_variant.lVal; }
    double Real() const { return As(VT_R8).m_variant.dblVal; }
    bool Bool() const { return As(VT_BOOL).m_variant.boolVal != VARIANT_FALSE; }

    /// Throws for a value that is no object.
    IDispatch* Dispatch() const override;

    /// Numbers are equal whatever their types, objects by identity; a text, Boolean or date equals only its own kind.
    friend bool operator==(const Value& left, const Value& right);
    friend std::ostream& operator<<(std::ostream& stream, const Value& value);

private:
    VARIANT m_variant{};
};

/// A new object of a registered class, with no site: what a script's CreateObject gives.
Value CreateObject(std::string_view progId);

template <typename... Indexes>
Value LateBound::Get(const Member& member, const Indexes&... indexes) const {
    return Send(member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, {Value(indexes)...});
}

template <typename... Arguments>
Value LateBound::Call(const Member& member, const Arguments&... arguments) const {
    return Send(member, DISPATCH_METHOD, {Value(arguments)...});
}

template <typename... Arguments>
void LateBound::Put(const Member& member, const Arguments&... arguments) const {
    Send(member, DISPATCH_PROPERTYPUT, {Value(arguments)...});
}

template <typename Object>
void LateBound::Set(const Member& member, const Object& object) const {
    Send(member, DISPATCH_PROPERTYPUTREF, {Value(object)});
}

}  // namespace container

// NOLINTEND(google-explicit-constructor)
