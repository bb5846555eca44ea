/*
 * Calls members of COM objects by name or number through IDispatch, as a script would. Send
 * resolves the name, lays the arguments out as Invoke expects them and returns the result, or
 * throws a ComError with the details that the object gave. CreateObject makes such an object from
 * its registered ProgID.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "container/value.h"

namespace container {
namespace {

ComPtr<IDispatch> NotNothing(IDispatch* object) {
    if (!object) {
        throw ComError(E_POINTER, "Object variable not set");
    }
    // The ComPtr adds a reference, which keeps the object alive even if the call itself makes
    // others let go of it.
    return object;
}

HRESULT FindId(IDispatch& object, std::string_view name, DISPID& id) {
    std::wstring wide = Wide(name);
    LPOLESTR names = wide.data();
    return object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
}

// The caller of Invoke has to free the strings in EXCEPINFO, so all three are taken over, the help
// file just to be freed. After a failure that filled in nothing they are null, and the error falls
// back on the text made from its result.
ComError ErrorOf(HRESULT result, const EXCEPINFO& details) {
    const UniqueString helpFile(details.bstrHelpFile);
    ComError error(result, TakeString(details.bstrDescription));
    error.Source = TakeString(details.bstrSource);
    error.Code = details.wCode;
    error.ExceptionResult = details.scode;
    return error;
}

}  // namespace

Value LateBound::Send(const Member& member, WORD flags, const std::vector<Value>& arguments) const {
    const ComPtr<IDispatch> object = NotNothing(Dispatch());
    DISPID id = member.Id;
    if (!member.Name.empty()) {
        if (const HRESULT found = FindId(*object.Get(), member.Name, id); FAILED(found)) {
            throw ComError(found, "Object doesn't support this property or method: " + member.Name);
        }
    }

    // DISPPARAMS wants the last argument first. These are bare copies of the VARIANT structures
    // that own nothing; `arguments` keeps strings and objects alive during the call.
    std::vector<VARIANT> lastFirst;
    std::transform(std::rbegin(arguments), std::rend(arguments), std::back_inserter(lastFirst),
                   std::mem_fn(&Value::Variant));
    const bool puts = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // A put has to name its new value. Setting element 2 to 5 passes {2, 5}, reversed to {5, 2},
    // and the one named argument is the first, the 5.
    DISPID newValue = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{lastFirst.data(), puts ? &newValue : nullptr, lastFirst.size(), puts ? 1U : 0U};

    Value result;
    EXCEPINFO details{};
    UINT badArgument = 0;
    const HRESULT outcome = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                           puts ? nullptr : result.Receive(), &details, &badArgument);
    if (FAILED(outcome)) {
        throw ErrorOf(outcome, details);
    }
    return result;
}

bool LateBound::Has(std::string_view name) const {
    DISPID id = DISPID_UNKNOWN;
    // Any failed lookup counts as a missing member, but a null object throws.
    return SUCCEEDED(FindId(*NotNothing(Dispatch()).Get(), name, id));
}

Value CreateObject(std::string_view progId) {
    CLSID classId{};
    if (const HRESULT found = ::CLSIDFromProgID(Wide(progId).c_str(), &classId); FAILED(found)) {
        throw ComError(found, std::string(progId) + " is not registered");
    }
    ComPtr<IDispatch> object;
    Check(::CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf())));
    return object;
}

}  // namespace container
