#include "activex/automation/late_binding.h"

#include <vector>

#include "activex/automation/bstr.h"

namespace lingotrove {
namespace {

constexpr WORD kMethodOrGet = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

/// Frees the strings that a failing callee leaves to its caller.
struct ExceptionInfo : EXCEPINFO {
    ExceptionInfo() : EXCEPINFO{} {}
    ExceptionInfo(const ExceptionInfo&) = delete;
    ExceptionInfo& operator=(const ExceptionInfo&) = delete;
    ~ExceptionInfo() {
        ::SysFreeString(bstrSource);
        ::SysFreeString(bstrDescription);
        ::SysFreeString(bstrHelpFile);
    }
};

HRESULT FindMember(IDispatch* object, HostMember member, DISPID& id) {
    if (const auto* name = std::get_if<std::string_view>(&member)) {
        return DispGetIDOfName(object, *name, id);
    }
    id = std::get<DISPID>(member);
    return object ? S_OK : E_FAIL;
}

}  // namespace

HRESULT DispGetIDOfName(IDispatch* object, std::string_view name, DISPID& id) {
    if (!object) {
        return E_FAIL;
    }
    const Bstr wideName = MakeBstr(name);
    BSTR names = wideName.get();
    return object->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
}

HRESULT DispInvoke(IDispatch* object, HostMember member, WORD flags, std::span<const Variant> arguments,
                   Variant* result) {
    // The callee may drop the reference that the caller borrowed.
    const ComPtr<IDispatch> callee(object);
    DISPID id = DISPID_UNKNOWN;
    if (const HRESULT found = FindMember(object, member, id); FAILED(found)) {
        return found;
    }

    static_assert(sizeof(Variant) == sizeof(VARIANT));
    std::vector<Variant> lastFirst(arguments.rbegin(), arguments.rend());
    DISPPARAMS parameters{lastFirst.data(), nullptr, lastFirst.size(), 0};
    DISPID putName = DISPID_PROPERTYPUT;
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
        parameters.rgdispidNamedArgs = &putName;
        parameters.cNamedArgs = 1;
    }

    if (result) {
        *result = {};
    }
    ExceptionInfo exception;
    UINT badArgument = 0;
    return callee->Invoke(id, IID_NULL, 0, flags, &parameters, result, &exception, &badArgument);
}

HRESULT DispInvokeGet(IDispatch* object, HostMember member, Variant& result, HostArguments arguments) {
    return DispInvoke(object, member, kMethodOrGet, arguments, &result);
}

HRESULT DispInvokePut(IDispatch* object, HostMember member, HostArguments arguments) {
    Variant unwanted;
    return DispInvoke(object, member, DISPATCH_PROPERTYPUT, arguments, &unwanted);
}

HRESULT DispCall(IDispatch* object, HostMember member, HostArguments arguments) {
    Variant unwanted;
    return DispInvokeGet(object, member, unwanted, arguments);
}

ComPtr<IDispatch> DispGetObject(IDispatch* object, HostMember member, HostArguments arguments) {
    return DispGet<ComPtr<IDispatch>>(object, member, arguments).value_or(nullptr);
}

std::optional<int> ClaimedIdentity(IDispatch* object) {
    return DispGet<int>(object, "ObjectCookieID");
}

}  // namespace lingotrove
