#pragma once

#include <windows.h>

#include <oleauto.h>

#include <exception>
#include <string>
#include <string_view>

#include "activex/automation/member_table.h"
#include "activex/automation/type_info.h"

namespace lingotrove {

/// IDispatch, but for IUnknown: names come from the registered type library and calls go to a table of members.
class AutomationObject : public IDispatch {
public:
    using Interface = IDispatch;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

    /// What the object answers; members.h tells how a class adds to it.
    virtual const MemberTable& Members() const;

    const IID& InterfaceId() const { return m_interfaceId; }

protected:
    /// `name` is the source of the object's exceptions.
    AutomationObject(std::string_view name, const TypeLibraryId& library, REFIID interfaceId);
    ~AutomationObject() = default;

    /// Runs ahead of every call, and raises when the object cannot serve any.
    virtual void CheckReady() {}

    /// Whether a put on a method runs it, where other objects refuse that.
    virtual bool RunsMethodsOnPut() const { return false; }

    /// Gives the result of a call of member `id` that raised `error`.
    virtual HRESULT HandleException(const std::exception& error, DISPID id, EXCEPINFO* info);

    const std::string& Name() const { return m_name; }

private:
    HRESULT LoadTypeInfo() noexcept;
    Variant Call(const MemberInfo& member, bool isPut, const Arguments& arguments);

    std::string m_name;
    TypeLibraryId m_library;
    IID m_interfaceId;
    ComPtr<ITypeInfo> m_typeInfo;
};

}  // namespace lingotrove
