/*
 * Answers IDispatch calls from type information and a table of members. Names are resolved by the
 * type information, which is loaded on first need, and Invoke finds the member by its id in the
 * table from Members. Call then picks the accessor, checks the number of arguments and runs it. An
 * exception on the way goes to HandleException, which turns it into a result and, where the caller
 * gave room, a description.
 */
#include "activex/automation/automation_object.h"

#include "activex/automation/com_errors.h"
#include "platform/base/guard.h"

namespace lingotrove {
namespace {

constexpr WORD kExceptionCode = 1000;
constexpr WORD kPutFlags = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
constexpr DISPPARAMS kNoParameters{};

}  // namespace

AutomationObject::AutomationObject(std::string_view name, const TypeLibraryId& library, REFIID interfaceId)
    : m_name(name), m_library(library), m_interfaceId(interfaceId) {}

STDMETHODIMP AutomationObject::GetTypeInfoCount(UINT* count) {
    if (!count) {
        return E_POINTER;
    }
    *count = 1;
    return S_OK;
}

STDMETHODIMP AutomationObject::GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) {
    // Cleared ahead of the checks, so that a failure does not leave the caller with a stale
    // pointer.
    if (info) {
        *info = nullptr;
    }
    if (index != 0) {
        return TYPE_E_ELEMENTNOTFOUND;
    }
    if (!info) {
        return E_POINTER;
    }
    const HRESULT loaded = LoadTypeInfo();
    return FAILED(loaded) ? loaded : m_typeInfo.CopyTo(info);
}

STDMETHODIMP AutomationObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID /*locale*/, DISPID* ids) {
    if (const HRESULT loaded = LoadTypeInfo(); FAILED(loaded)) {
        return loaded;
    }
    if (iid != IID_NULL) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    if (!names || !ids) {
        return E_POINTER;
    }
    return count == 0 ? E_INVALIDARG : m_typeInfo->GetIDsOfNames(names, count, ids);
}

STDMETHODIMP AutomationObject::Invoke(DISPID id, REFIID iid, LCID /*locale*/, WORD flags, DISPPARAMS* parameters,
                                      VARIANT* result, EXCEPINFO* exception, UINT* /*badArgument*/) {
    if (result) {
        // The caller may pass an uninitialised VARIANT, so it is only marked empty; clearing it
        // could free whatever its bytes happen to point to.
        result->vt = VT_EMPTY;
    }
    if (iid != IID_NULL) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    if ((flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET | kPutFlags)) == 0) {
        return E_FAIL;
    }
    // A get flag outweighs a put flag: DISPATCH_PROPERTYPUT alone is a put, but together with
    // DISPATCH_PROPERTYGET the call is a read.
    const bool isPut = (flags & DISPATCH_PROPERTYGET) == 0 && (flags & kPutFlags) != 0;

    // The member may fire an event, and its handler may release the object.
    const ComPtr<IDispatch> self(this);
    HRESULT outcome = E_FAIL;
    Guard(
        [&] {
            // Parameters are judged before the object's readiness and the id, so malformed ones
            // give E_INVALIDARG even for an unknown member.
            const Arguments arguments(parameters ? *parameters : kNoParameters, isPut);
            CheckReady();
            const MemberInfo* const member = Members().Find(id);
            if (!member) {
                outcome = DISP_E_MEMBERNOTFOUND;
                return;
            }
            Variant value = Call(*member, isPut, arguments);
            if (result && !isPut) {
                *result = value.Detach();
            }
            outcome = S_OK;
        },
        [&](const std::exception& error) { outcome = HandleException(error, id, exception); });
    return outcome;
}

const MemberTable& AutomationObject::Members() const {
    static const MemberTable table;
    return table;
}

HRESULT AutomationObject::HandleException(const std::exception& error, DISPID id, EXCEPINFO* info) {
    // Comes first, because such a result goes back as it is, with the exception information left
    // untouched.
    if (const auto* fixed = dynamic_cast<const EMemberResult*>(&error)) {
        return fixed->Result();
    }
    // Told as containers tell it, so that a script learns its number and every host its text.
    if (dynamic_cast<const EInvalidPropertyValue*>(&error)) {
        return info ? DispHandleException(error.what(), 0, info, m_name, kInvalidPropertyValue) : kInvalidPropertyValue;
    }
    // A failed conversion in member 7 reads "Invalid variant type conversion: 7", with code 1000.
    return DispHandleException(error.what() + (": " + std::to_string(id)), kExceptionCode, info, m_name);
}

HRESULT AutomationObject::LoadTypeInfo() noexcept {
    return m_typeInfo ? S_OK : GetRegTypeInfo(m_library, m_interfaceId, m_typeInfo);
}

Variant AutomationObject::Call(const MemberInfo& member, bool isPut, const Arguments& arguments) {
    const bool putRunsMethod = isPut && member.IsMethod && RunsMethodsOnPut();
    // Methods keep their accessor in Get, so a put that is allowed to run one goes there too.
    const Accessor& accessor = isPut && !putRunsMethod ? member.Put : member.Get;
    if (!accessor.Run) {
        throw EMemberResult(kSetNotPermitted);
    }
    // A method may have no use for the value of the put that runs it.
    const std::size_t allowed = accessor.AllArguments + (putRunsMethod ? 1 : 0);
    // The put's value is part of the count, so a put that runs a method without parameters has a
    // Count of 1 against 0 + 1 allowed.
    if (arguments.Count() < accessor.RequiredArguments || arguments.Count() > allowed) {
        throw EMemberResult(DISP_E_BADPARAMCOUNT);
    }
    return accessor.Run(*this, arguments);
}

}  // namespace lingotrove
