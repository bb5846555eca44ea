#pragma once

#include <windows.h>

#include <oleauto.h>
#include <wrl/client.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "activex/automation/bstr.h"
#include "platform/base/date_time.h"
#include "platform/base/set.h"

namespace lingotrove {

using Microsoft::WRL::ComPtr;

/// What crosses the boundary as a 32-bit integer.
template <typename T>
concept OleInteger = (std::integral<T> || std::is_enum_v<T>)&&!std::same_as<T, bool> && !std::same_as<T, char>;

/// Owns a VARIANT. It converts from every kind of value that the library hands to a host.
class Variant : public VARIANT {
public:
    // NOLINTBEGIN(google-explicit-constructor): arguments and results are written as plain values
    Variant() noexcept : VARIANT{} {}
    Variant(std::same_as<bool> auto value) noexcept : Variant() { Hold(VT_BOOL).boolVal = value ? VARIANT_TRUE : 0; }
    Variant(OleInteger auto value) noexcept : Variant() { Hold(VT_I4).lVal = static_cast<LONG>(value); }
    Variant(EnumSet auto set) noexcept : Variant(set.Bits()) {}
    Variant(std::floating_point auto value) noexcept : Variant() { Hold(VT_R8).dblVal = static_cast<double>(value); }
    Variant(TDateTime value) noexcept : Variant() { Hold(VT_DATE).date = value.Days; }

    Variant(Bstr text) noexcept : Variant() { Hold(VT_BSTR).bstrVal = text.release(); }
    Variant(std::string_view text) : Variant(MakeBstr(text)) {}
    Variant(std::wstring_view text) : Variant(MakeBstr(text)) {}
    Variant(const std::string& text) : Variant(std::string_view(text)) {}
    Variant(const char* text) : Variant(std::string_view(text)) {}
    Variant(std::same_as<char> auto character) : Variant(std::string_view(&character, 1)) {}

    /// No object leaves the VARIANT empty.
    Variant(IDispatch* object) noexcept;
    template <std::derived_from<IDispatch> T>
    Variant(const ComPtr<T>& object) noexcept : Variant(static_cast<IDispatch*>(object.Get())) {}

    template <typename T>
    Variant(const std::optional<T>& value) : Variant(value ? Variant(*value) : Variant()) {}

    Variant(const VARIANT& other);
    // NOLINTEND(google-explicit-constructor)

    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant() {
        if (vt != VT_EMPTY) {
            ::VariantClear(this);
        }
    }

    /// An optional argument that is left out.
    static Variant Missing() noexcept;

    /// A 16-bit integer, for a callee that insists on one.
    static Variant Short(short value) noexcept;

    /// An object argument, which unlike a result is still an object when there is none.
    static Variant Object(IDispatch* object) noexcept;

    /// A by-reference argument through which a callee changes this one's value, though not its type.
    Variant Reference() & noexcept;

    /// Hands the value over to a caller, who must clear it.
    [[nodiscard]] VARIANT Detach() noexcept { return std::exchange<VARIANT>(*this, {}); }

private:
    VARIANT& Hold(VARTYPE type) noexcept {
        vt = type;
        return *this;
    }
};

/// What a script's variable holds; any other VARIANT is itself.
inline const VARIANT& Dereferenced(const VARIANT& value) noexcept {
    return value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
}

bool IsMissing(const VARIANT& value) noexcept;

/// A value, perhaps a by-reference one, as another type by automation's rules; nothing when it has no such form.
std::optional<Variant> OleVarChangeType(VARTYPE type, const VARIANT& value);

/// These raise `EVariantError` when the value has no such form.
bool OleVarToBool(const VARIANT& value);
int OleVarToInt(const VARIANT& value);
double OleVarToFloat(const VARIANT& value);
TDateTime OleVarToDateTime(const VARIANT& value);
std::string OleVarToStr(const VARIANT& value);

/// The first character of the value's text, or NUL for an empty text. A character that does not take one byte in the
/// ANSI code page raises `EInvalidPropertyValue`.
char OleVarToChar(const VARIANT& value);

/// Null when the value is no object.
ComPtr<IDispatch> OleVarToDispatch(const VARIANT& value);

/// The conversion that a type calls for.
template <typename T>
T OleVarTo(const VARIANT& value) {
    if constexpr (std::same_as<T, bool>) {
        return OleVarToBool(value);
    } else if constexpr (std::same_as<T, char>) {
        return OleVarToChar(value);
    } else if constexpr (OleInteger<T>) {
        return static_cast<T>(OleVarToInt(value));
    } else if constexpr (EnumSet<T>) {
        return T::FromBits(OleVarToInt(value));
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(OleVarToFloat(value));
    } else if constexpr (std::same_as<T, TDateTime>) {
        return OleVarToDateTime(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return OleVarToStr(value);
    } else if constexpr (std::same_as<T, ComPtr<IDispatch>>) {
        return OleVarToDispatch(value);
    } else {
        static_assert(std::same_as<T, Variant>, "this type does not cross the automation boundary");
        return Dereferenced(value);
    }
}

/// Stores a result into the variable behind a by-reference argument. An argument passed by value is left alone.
void OleVarSet(const VARIANT& argument, Variant value);

}  // namespace lingotrove
