/*
 * Turns a member's name into its number through the type information in this module's own type
 * library, then invokes the object by that number, so the object's own name lookup is not used.
 * The constructor fetches the type information, on which the calls, puts and child objects all
 * depend.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "activex/automation/automation_object.h"
#include "activex/automation/invoke.h"
#include "platform/base/module.h"

namespace lingotrove::test {

/// Calls an object of the library by the names in the type library, which need not be registered for that.
class ByName {
public:
    // The downcast is unchecked, so the object must be an AutomationObject and not null.
    explicit ByName(ComPtr<IDispatch> object) : Object(std::move(object)) {
        ComPtr<ITypeLib> library;
        OleCheck(::LoadTypeLibEx(ToWide(ThisModuleFileName()).c_str(), REGKIND_NONE, &library));
        OleCheck(library->GetTypeInfoOfGuid(static_cast<AutomationObject&>(*Object.Get()).InterfaceId(), &m_type));
    }

    Answer Call(std::string_view name, std::vector<Variant> arguments = {}) const {
        return Invoke(*Object.Get(), IdOf(name), DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(arguments));
    }

    /// The result as a text, or the exception.
    std::string Text(std::string_view name, std::vector<Variant> arguments = {}) const {
        return Call(name, std::move(arguments)).Text();
    }

    ByName Child(std::string_view name) const { return ByName(OleVarToDispatch(Call(name).Result)); }

    // The new value comes last, after any indexes: {7, "Last"} writes "Last" to element 7.
    Answer Put(std::string_view name, std::vector<Variant> arguments) const {
        return Invoke(*Object.Get(), IdOf(name), DISPATCH_PROPERTYPUT, std::move(arguments), {DISPID_PROPERTYPUT});
    }

    ComPtr<IDispatch> Object;

private:
    DISPID IdOf(std::string_view name) const {
        std::wstring wide = ToWide(name);
        LPOLESTR names = wide.data();
        DISPID id = DISPID_UNKNOWN;
        OleCheck(m_type->GetIDsOfNames(&names, 1, &id));
        return id;
    }

    ComPtr<ITypeInfo> m_type;
};

}  // namespace lingotrove::test
