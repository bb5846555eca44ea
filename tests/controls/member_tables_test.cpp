/*
 * Compares the members that each automation object answers with those that the type library
 * describes, so that neither changes without the other. Declared reads the description of a type
 * and Answered the member table of an object, and both write it in the same form, Signatures.
 * OneOfEachObject supplies the objects, the test pairs them with types by interface id, and
 * ExpectAlike compares each pair except for the differences listed in KnownDifferences.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "activex/automation/bstr.h"
#include "controls/dictionaries/record_objects.h"
#include "controls/objects/list_objects.h"
#include "controls/objects/shared_objects.h"
#include "controls/translator/state_dispatch.h"
#include "platform/base/module.h"
#include "platform/base/text.h"

namespace lingotrove::test {
namespace {

/// For each dispid the ways to call it, such as "get(1)" and "put(2)".
using Signatures = std::map<DISPID, std::set<std::string>>;

std::string Signature(const std::string& kind, std::size_t required, bool hasOptional) {
    return kind + '(' + std::to_string(required) + (hasOptional ? ", ...)" : ")");
}

Signatures Answered(const AutomationObject& object) {
    Signatures signatures;
    for (const MemberInfo& member : object.Members()) {
        const auto add = [&](const std::string& kind, const Accessor& accessor) {
            // An accessor without a function is a way that the member does not support, such as
            // writing a read-only property.
            if (accessor.Run) {
                const std::size_t required = accessor.RequiredArguments;
                // One required argument out of three gives "get(1, ...)". How many are optional is
                // not compared.
                signatures[member.Id].insert(Signature(kind, required, accessor.AllArguments > required));
            }
        };
        add(member.IsMethod ? "method" : "get", member.Get);
        add("put", member.Put);
    }
    return signatures;
}

TYPEATTR AttributesOf(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    OleCheck(type.GetTypeAttr(&attributes));
    // The structure is copied before the type takes it back. Pointers inside the copy are no
    // longer valid then, so callers use only its plain values.
    const TYPEATTR copy = *attributes;
    type.ReleaseTypeAttr(attributes);
    return copy;
}

Signatures Declared(ITypeInfo& type) {
    Signatures signatures;
    for (UINT index = 0; index < AttributesOf(type).cFuncs; ++index) {
        FUNCDESC* function = nullptr;
        OleCheck(type.GetFuncDesc(index, &function));
        const INVOKEKIND kind = function->invkind;
        // Both kinds of property put become "put", and the set merges them when their arguments
        // are alike.
        const std::string name = kind == INVOKE_FUNC ? "method" : kind == INVOKE_PROPERTYGET ? "get" : "put";
        // cParams includes the optional parameters, so 3 with 1 optional gives "(2, ...)".
        signatures[function->memid].insert(
            Signature(name, function->cParams - function->cParamsOpt, function->cParamsOpt > 0));
        type.ReleaseFuncDesc(function);
    }
    return signatures;
}

std::vector<ComPtr<ITypeInfo>> TypesOfTheLibrary() {
    ComPtr<ITypeLib> library;
    // The library is read from the module's own file, and REGKIND_NONE keeps the test from
    // registering it.
    OleCheck(::LoadTypeLibEx(ToWide(ThisModuleFileName()).c_str(), REGKIND_NONE, &library));
    std::vector<ComPtr<ITypeInfo>> types(library->GetTypeInfoCount());
    for (UINT index = 0; index < types.size(); ++index) {
        OleCheck(library->GetTypeInfo(index, &types[index]));
    }
    return types;
}

std::string NameOf(ITypeInfo& type) {
    BSTR name = nullptr;
    OleCheck(type.GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr));
    return ToAnsi(Bstr(name).get());
}

/// One of each free-standing object, and of each control that the type library has a class for.
std::vector<ComPtr<IDispatch>> OneOfEachObject(const std::vector<ComPtr<ITypeInfo>>& types) {
    std::vector<ComPtr<IDispatch>> objects{
        CreateLanguageDispatch(std::make_shared<TQoLanguage>()),
        CreateLocaleDispatch(std::make_shared<TQoLocale>()),
        CreateStringListDispatch(nullptr),
        CreateListDispatch(),
        MakeCom<TQoBiDirectionalStateDispatch>(nullptr, nullptr),
        QoGetFormatDispatch(),
        QoGetDictioDispatch(),
        QoGetLXUtilDispatch(),
    };
    for (const ComPtr<ITypeInfo>& type : types) {
        // Types that the table does not know as controls are passed over.
        if (const TOleRegisterEntry* entry = RegisterTable().FindControl(AttributesOf(*type.Get()).guid)) {
            // The new empty place in the list is filled at once, before the list can grow again
            // and move it.
            OleCheck(entry->Create(*entry).As(&objects.emplace_back()));
        }
    }
    return objects;
}

/// The members in which an object and its description differ on purpose.
std::set<DISPID> KnownDifferences(const std::string& type) {
    constexpr DISPID kDesignTimeAlias = 1;
    const std::map<std::string, std::set<DISPID>> known{
        {"_DQoTranslatorCtrl", {DISPID_VALUE, kDesignTimeAlias, 46}},  // 46 is Translate as well
        {"TQoLanguage", {187}},                                        // SubStrToSubId is only declared
        {"TQoFormat", {72}},                                           // FormatStr can do without its pattern
        {"TStringList", {8}},                                          // another name for an item
        {"TList", {8}},
    };
    if (type.ends_with("DictionaryCtrl")) {
        // Dictionary controls share this one difference, so they need no entries of their own.
        return {kDesignTimeAlias};
    }
    return known.contains(type) ? known.at(type) : std::set<DISPID>();
}

// Takes both maps by value, because it changes them while comparing.
void ExpectAlike(const std::string& type, Signatures declared, Signatures answered) {
    for (const DISPID id : KnownDifferences(type)) {
        // An exception that is no longer needed fails the test, so the list cannot outlive its
        // reasons.
        EXPECT_NE(declared[id], answered[id]) << type << " no longer differs in " << id;
        // Makes the two sides equal for this id, so that the loops below pass over it. Reading
        // declared[id] has also created an entry if there was none, which satisfies the last loop.
        answered[id] = declared[id];
    }
    for (const auto& [id, signatures] : declared) {
        // A member that the object lacks reads as an empty set and so fails here.
        EXPECT_EQ(answered[id], signatures) << type << ' ' << id;
    }
    // The loop above sees only declared members; this one finds those that only the object has.
    for (const auto& [id, signatures] : answered) {
        EXPECT_TRUE(declared.contains(id)) << type << " does not declare " << id;
    }
}

TEST(MemberTables, AnswerWhatTheTypeLibraryDeclaresAndNothingElse) {
    const std::vector<ComPtr<ITypeInfo>> types = TypesOfTheLibrary();
    const std::vector<ComPtr<IDispatch>> objects = OneOfEachObject(types);
    // The cast throws if an object does not have a member table.
    const auto automation = [](const ComPtr<IDispatch>& object) -> const AutomationObject& {
        return dynamic_cast<AutomationObject&>(*object.Get());
    };

    for (const ComPtr<ITypeInfo>& type : types) {
        const std::string name = NameOf(*type.Get());
        const TYPEATTR attributes = AttributesOf(*type.Get());
        // Event interfaces are left out: a control calls them and its host answers them.
        if (attributes.typekind != TKIND_DISPATCH || name.ends_with("Events")) {
            continue;
        }
        const auto object = std::ranges::find_if(
            objects, [&](const auto& each) { return automation(each).InterfaceId() == attributes.guid; });
        // Ends the test, since the next line would otherwise use an object that was not found.
        ASSERT_TRUE(object != objects.end()) << name << " has no object";
        ExpectAlike(name, Declared(*type.Get()), Answered(automation(*object)));
    }
}

}  // namespace
}  // namespace lingotrove::test
