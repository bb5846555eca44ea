#include <map>

#include <gmock/gmock.h>

#include "hostile/harness/odd_values.h"
#include "hostile/harness/sweep.h"

namespace lingotrove::test {
namespace {

/// How a host comes by an object.
using Finder = std::function<Value(Scene&)>;

Value MirroringState(Scene& scene) {
    Value state;
    scene.Module->On("FlipControl", [&](const Arguments& event) { state = event[2]; });
    scene.ChangeLanguages();
    scene.Module->On("FlipControl", [] {});
    return state;
}

Finder FromDictionary(const char* member) {
    return [member](Scene& scene) { return scene.Dictionary->Call(member); };
}

/// Every automation object but the dictionaries, by the name of its interface.
const std::multimap<std::string, Finder> kObjects{
    {"_DQoTranslatorCtrl", [](Scene& scene) { return scene.Translator->Control(); }},
    {"_DQoModuleCtrl", [](Scene& scene) { return scene.Module->Control(); }},
    {"_DQoCommonDialogCtrl", [](Scene& scene) { return scene.EmbedCommonDialog()->Control(); }},
    {"TQoBidirectionalState", MirroringState},
    {"TQoLanguage", FromDictionary("LanguageData")},
    {"TQoLocale", FromDictionary("LocaleData")},
    {"TQoFormat", FromDictionary("QoFormat")},
    {"TQoDictio", FromDictionary("QoDictio")},
    {"TQoLXUtil", FromDictionary("QoLXUtil")},
    {"TList", FromDictionary("GetLocaleIds")},
    {"TStringList", [](Scene& scene) { return scene.Dictionary->Call("GetPrimaryLanguages", true); }},
    {"TStringList", [](Scene& scene) { return scene.Dictionary->Call("LanguageData").Get("Subs"); }},
};

struct OddArgument {
    std::size_t Position;
    const OddValue* Odd;
    /// As a script passes its variables.
    bool ByReference;
};

class Members : public Sweep {
protected:
    void TryObjects(std::initializer_list<std::string> interfaceNames) {
        for (const auto& [name, find] : kObjects) {
            if (std::ranges::count(interfaceNames, name) > 0) {
                TryMembers("QoFileDictionary", name, find, MembersOf(name));
            }
        }
    }

    void TryMembers(const std::string& kind, const std::string& interfaceName, const Finder& find,
                    const std::vector<DescribedMember>& members) {
        for (const std::span<const DescribedMember> batch : Batches(members, SweepDepth() == 1 ? 6 : 1)) {
            std::vector<std::vector<OddArgument>> arguments;
            std::string names = interfaceName + ":";
            for (const DescribedMember& member : batch) {
                arguments.push_back(OddArgumentsFor(member));
                names += " " + member.Name;
            }
            Trial(kind, names, [&](Scene& scene) {
                scene.Translate();
                const Value object = find(scene);
                ASSERT_EQ(InterfaceNameOf(object), interfaceName);
                for (std::size_t index = 0; const DescribedMember& member : batch) {
                    const Step step(member.Name + " with flags " + std::to_string(member.Flags));
                    TryCounts(scene, object, member);
                    KeepOffTheNetwork(object, member);
                    TryValues(scene, object, member, arguments[index++]);
                }

                const Step step("the object, once it has outlived its form");
                scene.Host.Object().Unload();
                AttemptMember(object, batch.back(), OrdinaryArguments(batch.back(), scene));
            });
        }
    }

private:
    /// Those of the parameter's own type come first, as they are the ones that get past the conversion.
    std::vector<OddArgument> OddArgumentsFor(const DescribedMember& member) {
        std::vector<OddArgument> fitting;
        std::vector<OddArgument> others;
        for (std::size_t position = 0; position < member.Parameters.size(); ++position) {
            for (const OddValue& odd : OddValues()) {
                (odd.Type == member.Parameters[position].Type ? fitting : others)
                    .push_back({position, &odd, random() % 4 == 0});
            }
        }
        fitting = Sample(fitting, 12);
        std::ranges::copy(Sample(others, 6), std::back_inserter(fitting));
        return fitting;
    }

    static void TryCounts(const Scene& scene, const Value& object, const DescribedMember& member) {
        std::vector<Value> arguments = OrdinaryArguments(member, scene);
        {
            const Step step("ordinary arguments, then one too many");
            AttemptMember(object, member, arguments);
            arguments.emplace_back(1);
            const bool takesAnyNumber = !member.Parameters.empty() && member.Parameters.back().Type == VT_VARIANT;
            EXPECT_TRUE(!AttemptMember(object, member, arguments) || takesAnyNumber);
        }
        for (arguments.pop_back(); !arguments.empty();) {
            arguments.pop_back();
            const Step step("only " + std::to_string(arguments.size()) + " arguments");
            AttemptMember(object, member, arguments);
        }
    }

    /// What is slow is done for the first few values only: waiting for a dialog, and using the scene after a put.
    static void TryValues(const Scene& scene, const Value& object, const DescribedMember& member,
                          const std::vector<OddArgument>& oddArguments) {
        const int lastDialog = DialogsClosed() + static_cast<int>(SweepDepth());
        const bool puts = member.Flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
        int usesLeft = static_cast<int>(SweepDepth());
        for (const OddArgument& argument : oddArguments) {
            const Step step(argument.Odd->Name + (argument.ByReference ? " by reference" : "") + " as argument " +
                            std::to_string(argument.Position + 1));
            Value odd;
            Attempt([&] { odd = argument.Odd->Make(scene); });
            std::vector<Value> arguments = OrdinaryArguments(member, scene);
            arguments[argument.Position] = argument.ByReference ? odd.ByVariantReference() : std::move(odd);
            if (AttemptMember(object, member, std::move(arguments)) && puts) {
                KeepOffTheNetwork(object, member);
                scene.Format();
                if (usesLeft-- > 0) {
                    ReadEveryProperty(object);
                    scene.Use();
                }
            }
            if (DialogsClosed() >= lastDialog) {
                break;
            }
        }
    }

    static void KeepOffTheNetwork(const Value& object, const DescribedMember& member) {
        if (member.Name == "Address") {
            object.Put("Address", "127.0.0.1");
        }
    }

    static void ReadEveryProperty(const Value& object) {
        for (const DescribedMember& member : MembersOf(InterfaceNameOf(object))) {
            if (member.Flags == DISPATCH_PROPERTYGET) {
                AttemptMember(object, member, std::vector<Value>(member.Parameters.size(), 1));
            }
        }
    }
};

TEST_F(Members, EveryInterfaceOfTheTypeLibraryIsSwept) {
    for (const std::string& name : TypeNames(TKIND_DISPATCH)) {
        EXPECT_TRUE(name.ends_with("Events") || name.ends_with("DictionaryCtrl") || kObjects.contains(name)) << name;
    }
    for (const std::string& kind : DictionaryKinds()) {
        Trial(kind, "a sound scene", [&](Scene& scene) {
            scene.Dictionary->Call("Open");
            EXPECT_THAT(scene.Translate(), testing::Not(testing::AnyOf("Open", "")));
        });
    }
}

TEST_F(Members, OfTheDictionaries) {
    // A member that every kind has is tried on some of them.
    std::map<std::pair<DISPID, WORD>, std::vector<std::pair<std::string, DescribedMember>>> owners;
    for (const std::string& kind : DictionaryKinds()) {
        for (const DescribedMember& member : MembersOf("_D" + kind + "Ctrl")) {
            owners[{member.Id, member.Flags}].emplace_back(kind, member);
        }
    }
    std::map<std::string, std::vector<DescribedMember>> chosen;
    for (const auto& [key, kinds] : owners) {
        for (const auto& [kind, member] : Sample(kinds, 1)) {
            chosen[kind].push_back(member);
        }
    }
    for (const auto& [kind, members] : chosen) {
        TryMembers(
            kind, "_D" + kind + "Ctrl", [](Scene& scene) { return scene.Dictionary->Control(); }, members);
    }
}

TEST_F(Members, OfTheOtherControls) {
    TryObjects({"_DQoTranslatorCtrl", "_DQoModuleCtrl", "_DQoCommonDialogCtrl", "TQoBidirectionalState"});
}

TEST_F(Members, OfLanguagesAndLocales) {
    TryObjects({"TQoLanguage", "TQoLocale"});
}

TEST_F(Members, OfTheHelpersAndLists) {
    TryObjects({"TQoFormat", "TQoDictio", "TQoLXUtil", "TList", "TStringList"});
}

}  // namespace
}  // namespace lingotrove::test
