/*
 * Reads the type library inside the tested library once and answers questions about its types from
 * a cached map. Tests can thus go through whatever the library declares without a list of their
 * own. Describe reduces the raw descriptions to names, flags and simple parameter types, and
 * InterfaceNameOf asks a live object for the name of its interface.
 */
#include "hostile/harness/type_library.h"

#include <map>
#include <span>

namespace lingotrove::test {
namespace {

struct DescribedType {
    TYPEKIND Kind;
    std::vector<DescribedMember> Members;
};

// Without a member it gives the name of the type itself.
std::string NameOf(ITypeInfo& type, MEMBERID member = MEMBERID_NIL) {
    BSTR name = nullptr;
    Check(type.GetDocumentation(member, &name, nullptr, nullptr, nullptr));
    return TakeString(name);
}

DescribedParameter Describe(const TYPEDESC& type) {
    // Only one level of pointer is removed: a BSTR* becomes VT_BSTR by reference, a plain BSTR
    // stays VT_BSTR by value, and a pointer to an interface becomes VT_DISPATCH by value.
    if (type.vt != VT_PTR) {
        return {type.vt == VT_USERDEFINED ? VARTYPE{VT_I4} : type.vt, false};
    }
    const VARTYPE target = type.lptdesc->vt;
    return target == VT_USERDEFINED ? DescribedParameter{VT_DISPATCH, false} : DescribedParameter{target, true};
}

std::vector<DescribedMember> Describe(ITypeInfo& type) {
    std::vector<DescribedMember> members;
    // Each pass adds one member, so the size is also the index of the next function. The call
    // fails past the last one, which ends the loop.
    for (FUNCDESC* function = nullptr; SUCCEEDED(type.GetFuncDesc(members.size(), &function));) {
        // The values of INVOKEKIND equal the DISPATCH_ flags, so the cast is enough.
        members.push_back({NameOf(type, function->memid), function->memid, static_cast<WORD>(function->invkind), {}});
        for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
            members.back().Parameters.push_back(Describe(parameter.tdesc));
        }
        // The parameters lie in the memory of the description, so it can be released only after
        // they have been read.
        type.ReleaseFuncDesc(function);
    }
    return members;
}

const std::map<std::string, DescribedType>& Types() {
    static const auto types = [] {
        ComPtr<ITypeLib> library;
        // REGKIND_NONE loads the type library without registering it.
        Check(::LoadTypeLibEx(Wide(LibraryPath()).c_str(), REGKIND_NONE, library.GetAddressOf()));
        std::map<std::string, DescribedType> described;
        for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
            ComPtr<ITypeInfo> type;
            TYPEKIND kind{};
            Check(library->GetTypeInfo(index, type.GetAddressOf()));
            Check(library->GetTypeInfoType(index, &kind));
            described[NameOf(*type.Get())] = {kind, Describe(*type.Get())};
        }
        return described;
    }();
    return types;
}

}  // namespace

std::vector<std::string> TypeNames(TYPEKIND kind) {
    std::vector<std::string> names;
    // The map is sorted, so the names come in the same order on each run.
    for (const auto& [name, type] : Types()) {
        if (type.Kind == kind) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> DictionaryKinds() {
    std::vector<std::string> kinds = TypeNames(TKIND_COCLASS);
    std::erase_if(kinds, [](const std::string& name) { return !name.ends_with("Dictionary"); });
    return kinds;
}

const std::vector<DescribedMember>& MembersOf(const std::string& interfaceName) {
    // An unknown name throws std::out_of_range. The reference stays valid, as the map is never
    // changed once built.
    return Types().at(interfaceName).Members;
}

std::string InterfaceNameOf(const LateBound& object) {
    ComPtr<ITypeInfo> type;
    Check(object.Dispatch()->GetTypeInfo(0, LOCALE_USER_DEFAULT, type.GetAddressOf()));
    return NameOf(*type.Get());
}

}  // namespace lingotrove::test
