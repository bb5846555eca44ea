/*
 * Loads the type library and compares it with the identifiers that the code is compiled with.
 * DescribedTypes opens the library without registering it and passes each type to Describe, which
 * copies out plain values, so the tests themselves hold no COM pointers. Names are read through
 * NameOf, which also fails the running test where a help string is empty. One test then checks
 * kinds and GUIDs, the other the numbering of members.
 */
#include <olectl.h>

#include <map>
#include <string>

#include <gmock/gmock.h>

#include "../../src/controls/type_library/identifiers.h"
#include "end_to_end/environment.h"

namespace lingotrove::test {
namespace {

struct DescribedType {
    std::string Name;
    TYPEKIND Kind;
    GUID Id;
    std::map<DISPID, std::string> Members;
};

/// The name of a type or of one of its members, which must have a help string too.
std::string NameOf(ITypeInfo& type, MEMBERID member) {
    BSTR name = nullptr;
    BSTR help = nullptr;
    Check(type.GetDocumentation(member, &name, &help, nullptr, nullptr));
    const std::string text = TakeString(name);
    EXPECT_NE(TakeString(help), "") << text;
    return text;
}

DescribedType Describe(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    Check(type.GetTypeAttr(&attributes));
    DescribedType described{NameOf(type, MEMBERID_NIL), attributes->typekind, attributes->guid, {}};
    // Only functions are walked, so the constants of an enumeration are not looked at. The get and
    // put of a property share a memid and so fall into one entry.
    for (UINT index = 0; index < attributes->cFuncs; ++index) {
        FUNCDESC* function = nullptr;
        Check(type.GetFuncDesc(index, &function));
        described.Members[function->memid] = NameOf(type, function->memid);
        type.ReleaseFuncDesc(function);
    }
    // The attributes must not be read after this; the kind and the GUID were copied out above.
    type.ReleaseTypeAttr(attributes);
    return described;
}

std::map<std::string, DescribedType> DescribedTypes() {
    ComPtr<ITypeLib> library;
    Check(::LoadTypeLibEx(Wide(LibraryPath()).c_str(), REGKIND_NONE, library.GetAddressOf()));
    std::map<std::string, DescribedType> types;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        ComPtr<ITypeInfo> type;
        Check(library->GetTypeInfo(index, type.GetAddressOf()));
        const DescribedType described = Describe(*type.Get());
        types.emplace(described.Name, described);
    }
    return types;
}

TEST(TypeLibrary, DescribesEveryTypeUnderTheIdentifierThatTheCodeUses) {
    const auto types = DescribedTypes();
    std::map<TYPEKIND, int> counts;
    for (const auto& [name, type] : types) {
        ++counts[type.Kind];
    }
    // The 28 dispatch interfaces are the 8 listed in expected plus two for each of the 10
    // controls, which are the coclasses. Only the enumerations are thus counted without a check of
    // their GUIDs.
    EXPECT_EQ(counts, (std::map<TYPEKIND, int>{{TKIND_ENUM, 46}, {TKIND_DISPATCH, 28}, {TKIND_COCLASS, 10}}));

    const std::map<std::string, ControlIds> controls{
        {"QoTranslator", kTranslatorIds},         {"QoFileDictionary", kFileDictionaryIds},
        {"QoDBDictionary", kDBDictionaryIds},     {"QoServerDictionary", kServerDictionaryIds},
        {"QoUserDictionary", kUserDictionaryIds}, {"QoBinaryDictionary", kBinaryDictionaryIds},
        {"QoODBCDictionary", kODBCDictionaryIds}, {"QoTestDictionary", kTestDictionaryIds},
        {"QoCommonDialog", kCommonDialogIds},     {"QoModule", kModuleIds},
    };
    std::map<std::string, GUID> expected{
        {"TQoBidirectionalState", kBidirectionalStateIid},
        {"TQoFormat", kFormatIid},
        {"TStringList", kStringListIid},
        {"TQoLanguage", kLanguageIid},
        {"TQoLocale", kLocaleIid},
        {"TList", kListIid},
        {"TQoDictio", kDictioIid},
        {"TQoLXUtil", kLXUtilIid},
    };
    for (const auto& [name, ids] : controls) {
        expected.insert({{name, ids.Class}, {"_D" + name + "Ctrl", ids.Members}, {"_D" + name + "Events", ids.Events}});
    }
    for (const auto& [name, id] : expected) {
        // A missing name makes at() throw, so an absent type fails the test as well.
        EXPECT_TRUE(types.at(name).Id == id) << name;
    }
}

TEST(TypeLibrary, AllControlsButTheCommonDialogShareOneNumbering) {
    std::map<DISPID, std::string> names;
    std::map<std::string, DISPID> ids;
    for (const auto& [typeName, type] : DescribedTypes()) {
        if (typeName.ends_with("Ctrl") && typeName != "_DQoCommonDialogCtrl") {
            for (const auto& [id, name] : type.Members) {
                // emplace leaves an existing entry alone and returns it, so the first control to
                // use an id fixes its name and later ones are compared with that. The second map
                // checks the reverse, one id for each name.
                EXPECT_EQ(names.emplace(id, name).first->second, name) << typeName;
                EXPECT_EQ(ids.emplace(name, id).first->second, id) << typeName;
            }
        }
    }
    // If the name were missing, operator[] would insert 0, which differs from DISPID_ABOUTBOX, so
    // absence fails too.
    EXPECT_EQ(ids["AboutBox"], DISPID_ABOUTBOX);
}

}  // namespace
}  // namespace lingotrove::test
