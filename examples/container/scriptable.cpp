#include "container/scriptable.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace container {
namespace {

constexpr HRESULT kReadOnlyProperty = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 383);

/// Type information that holds a name and nothing else, with the underscore that Visual Basic's has.
ComPtr<ITypeInfo> DescribeType(const std::string& name) {
    static std::map<std::string, ComPtr<ITypeInfo>> described;
    ComPtr<ITypeInfo>& info = described[name];
    if (!info) {
        ComPtr<ICreateTypeLib2> library;
        Check(::CreateTypeLib2(SYS_WIN32, L"never-saved.tlb", library.GetAddressOf()));
        ComPtr<ICreateTypeInfo> created;
        Check(library->CreateTypeInfo(Wide("_" + name).data(), TKIND_DISPATCH, created.GetAddressOf()));
        info = Query<ITypeInfo>(created.Get());
    }
    return info;
}

HRESULT Report(const std::exception& error, EXCEPINFO* details) {
    if (details) {
        *details = {};
        details->scode = E_FAIL;
        details->bstrDescription = Value(error.what()).Detach().bstrVal;
    }
    return DISP_E_EXCEPTION;
}

}  // namespace

Scriptable& Scriptable::Field(const Member& member, Value initial, Handler changed) {
    return Define({member, std::move(initial), {}, std::move(changed)});
}

Scriptable& Scriptable::Property(const Member& member, Handler get, Handler put) {
    return Define({member, {}, std::move(get), std::move(put)});
}

void Scriptable::RemoveMember(const Member& member) {
    if (const auto entry = Find(member); entry != m_members.end()) {
        m_members.erase(entry);
    }
}

void Scriptable::RemoveMembers() {
    // What they release may call back, and must find them gone.
    const std::vector<Entry> removed = std::exchange(m_members, {});
}

HRESULT Scriptable::GetTypeInfoCount(UINT* count) {
    *count = m_typeName.empty() ? 0 : 1;
    return S_OK;
}

HRESULT Scriptable::GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) {
    *info = nullptr;
    if (index != 0 || m_typeName.empty()) {
        return DISP_E_BADINDEX;
    }
    return Guarded([&] { *info = DescribeType(m_typeName).Detach(); });
}

HRESULT Scriptable::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    std::fill_n(ids, count, DISPID_UNKNOWN);
    if (const auto entry = count == 1 ? Find(Narrow(*names)) : m_members.end(); entry != m_members.end()) {
        *ids = entry->Key.Id;
        return S_OK;
    }
    const ComPtr<IDispatch> fallback = Fallback();
    return fallback ? fallback->GetIDsOfNames(iid, names, count, locale, ids) : DISP_E_UNKNOWNNAME;
}

HRESULT Scriptable::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                           EXCEPINFO* details, UINT* badArgument) {
    const auto entry = Find(id);
    if (entry == m_members.end()) {
        const ComPtr<IDispatch> fallback = Fallback();
        return fallback ? fallback->Invoke(id, iid, locale, flags, parameters, result, details, badArgument)
                        : DISP_E_MEMBERNOTFOUND;
    }

    const ComPtr<Scriptable> alive(this);
    try {
        Value value = Run(*entry, flags, Arguments(*parameters));
        if (result) {
            *result = value.Detach();
        }
        return S_OK;
    } catch (const ComError& error) {
        return error.Result == DISP_E_EXCEPTION ? Report(error, details) : error.Result;
    } catch (const std::exception& error) {
        return Report(error, details);
    }
}

std::vector<Scriptable::Entry>::iterator Scriptable::Find(const Member& member) {
    return std::ranges::find_if(m_members, [&](const Entry& entry) {
        const Member& key = entry.Key;
        return member.Name.empty()
                   ? key.Id == member.Id
                   : key.Name.size() == member.Name.size() && _stricmp(key.Name.c_str(), member.Name.c_str()) == 0;
    });
}

Scriptable& Scriptable::Define(Entry entry) {
    if (const auto old = Find(entry.Key); old != m_members.end()) {
        entry.Key = old->Key;
        *old = std::move(entry);
        return *this;
    }
    if (!entry.Key.Name.empty()) {
        entry.Key.Id = m_nextId++;
    }
    m_members.push_back(std::move(entry));
    return *this;
}

Value Scriptable::Run(Entry& entry, WORD flags, const Arguments& arguments) {
    // Each handler runs as a copy, since it may replace or remove its own entry.
    const bool isField = !entry.Get;
    if (!(flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))) {
        return isField ? entry.Stored : Handler(entry.Get)(arguments);
    }
    const Handler put = entry.Put;
    if (isField) {
        entry.Stored = arguments.Last();
    } else if (!put) {
        throw ComError(kReadOnlyProperty);
    }
    if (put) {
        put(arguments);
    }
    return {};
}

}  // namespace container
