#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "container/arguments.h"

namespace container {

/// An automation object whose members are lambdas. Defining a member again replaces it.
///
///     auto printer = Make<Scriptable>("Printer");
///     printer->Field("DeviceName", "Laser").Method("EndDoc", [&] { ++documents; });
class Scriptable : public Implements<IDispatch>, public LateBound {
public:
    /// An object without a type name has no type information.
    explicit Scriptable(std::string typeName = {}) : m_typeName(std::move(typeName)) {}

    const std::string& TypeName() const { return m_typeName; }

    /// A property that keeps whatever is put into it, and then runs `changed`.
    Scriptable& Field(const Member& member, Value initial, Handler changed = {});
    /// A property, indexed or not; read-only without `put`.
    Scriptable& Property(const Member& member, Handler get, Handler put = {});
    Scriptable& Method(const Member& member, Handler body) { return Property(member, std::move(body)); }

    void RemoveMember(const Member& member);
    /// Also lets go of all that the members hold.
    void RemoveMembers();

    IDispatch* Dispatch() const override { return const_cast<Scriptable*>(this); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* details, UINT* badArgument) override;

protected:
    /// The object that answers for every member that this one has not.
    virtual ComPtr<IDispatch> Fallback() const { return nullptr; }

private:
    /// A field has no `Get`.
    struct Entry {
        Member Key;
        Value Stored;
        Handler Get;
        Handler Put;
    };

    std::vector<Entry>::iterator Find(const Member& member);
    Scriptable& Define(Entry entry);
    static Value Run(Entry& entry, WORD flags, const Arguments& arguments);

    std::string m_typeName;
    std::vector<Entry> m_members;
    /// Where Visual Basic numbers the members of its extenders, clear of those of any control.
    DISPID m_nextId = static_cast<DISPID>(0x80010000);
};

}  // namespace container
