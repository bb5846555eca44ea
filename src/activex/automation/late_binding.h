#pragma once

#include <windows.h>

#include <oleauto.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "activex/automation/com_errors.h"
#include "activex/automation/variant.h"

namespace lingotrove {

// Calls into a host's objects. None raises when the call fails, and a missing object is a failure like any other.

/// A member of a host's object, by its dispid or by its name.
using HostMember = std::variant<DISPID, std::string_view>;

/// Arguments in the order in which source code lists them; the value of a put comes last.
using HostArguments = std::initializer_list<Variant>;

HRESULT DispGetIDOfName(IDispatch* object, std::string_view name, DISPID& id);

/// The call that all others are made of. `flags` are those of IDispatch::Invoke, and `result` may be null.
HRESULT DispInvoke(IDispatch* object, HostMember member, WORD flags, std::span<const Variant> arguments,
                   Variant* result);

/// Reads a property or calls a method.
HRESULT DispInvokeGet(IDispatch* object, HostMember member, Variant& result, HostArguments arguments = {});
HRESULT DispInvokePut(IDispatch* object, HostMember member, HostArguments arguments);

/// Calls a method whose result is not wanted.
HRESULT DispCall(IDispatch* object, HostMember member, HostArguments arguments = {});

/// The result of a property or method as a `T`; nothing when the call fails or the result has no such form.
template <typename T>
std::optional<T> DispGet(IDispatch* object, HostMember member, HostArguments arguments = {}) {
    Variant result;
    if (FAILED(DispInvokeGet(object, member, result, arguments))) {
        return std::nullopt;
    }
    try {
        return OleVarTo<T>(result);
    } catch (const EVariantError&) {
        return std::nullopt;
    }
}

/// The object that a property or method gives; null when it gives none.
ComPtr<IDispatch> DispGetObject(IDispatch* object, HostMember member, HostArguments arguments = {});

/// The identity that an object claims through its "ObjectCookieID". It comes from outside: only ever compare it.
std::optional<int> ClaimedIdentity(IDispatch* object);

}  // namespace lingotrove
