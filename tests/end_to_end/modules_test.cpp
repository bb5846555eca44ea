/*
 * Tests how module controls on a form take part in a translator's work. A module names the type of
 * control it wants in TypeName and claims the work by setting an argument of the event to true.
 * While that is not done, the next module or the translator itself carries on.
 */
#include "end_to_end/translated_form.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

class Modules : public TranslatedForm {
protected:
    ActiveXControl& AddModule(std::string_view name, const char* typeName) {
        ActiveXControl& module = form.Embed("QoModule.Ctrl", name);
        module.Put("TypeName", typeName);
        return module;
    }
};

TEST_F(Modules, AreAskedInOrderUntilOneHasProcessedTheControl) {
    // "None" has an empty type and gets no offer. For lblName, "Label" leaves event[2] false, so
    // "Any" is asked too and ends the round before "Late". cmdOpen matches only the two stars, of
    // which "Any" comes first.
    std::vector<std::string> asked;
    for (const auto& [name, typeName] : {std::pair{"None", ""}, {"Label", "label"}, {"Any", "*"}, {"Late", "*"}}) {
        AddModule(name, typeName).On("TranslateComponent", [&, module = std::string(name)](const Arguments& event) {
            if (event[1] == label || event[1] == button) {
                asked.push_back(module + ":" + event[1].Get("Name").Text());
                event[1].Put("Tag", event[0].Call("DoTranslateString", event[1], "Tag", "Orders"));
                event.Set(2, module == "Any");
            }
        });
    }

    translator.Call("Translate");

    EXPECT_THAT(asked, ElementsAre("Label:lblName", "Any:lblName", "Any:cmdOpen"));
    EXPECT_EQ(button.Get("Tag"), "Orders de");
}

TEST_F(Modules, TakeOverMirroringWithAStateThatTheHostMayKeep) {
    Value state;
    AddModule("Labels", "Label")
        .On("ChangeComponentReadingOrder", [](const Arguments& event) { event.Set(2, true); })
        .On("FlipControl", [&](const Arguments& event) {
            // The handler claims the flip without moving anything, so Left stays 10 in Hebrew. The
            // way back takes OriginalLeft from the state, hence 33 and not 10.
            state = event[2];
            state.Put("Flipped", true);
            state.Put("OriginalLeft", 33);
            event.Set(3, true);
        });
    translator.Call("Translate");

    dictionary.Put("Language", kHebrew);
    EXPECT_EQ(label.Get("Left"), 10);
    EXPECT_EQ(label.Get("Alignment"), 0);
    dictionary.Put("Language", kGerman);
    EXPECT_EQ(label.Get("Left"), 33);

    form.Unload(translator);
    EXPECT_EQ(state.Get("Control"), Value(label));
    EXPECT_EQ(state.Get("Flipped"), false);
}

TEST_F(Modules, MayBeDestroyedOrCreatedDuringAnOffer) {
    ActiveXControl& first = AddModule("First", "Label");
    ActiveXControl& second = AddModule("Second", "Label");
    int lateOffers = 0;
    second.On("TranslateComponent", [&] { ++lateOffers; });
    first.On("TranslateComponent", [&] {
        // Neither the module unloaded here nor the one added may join the offer under way, so
        // lateOffers stays 0.
        form.Unload(second);
        AddModule("Third", "Label").On("TranslateComponent", [&] { ++lateOffers; });
        form.Unload(first);
    });

    translator.Call("Translate");

    EXPECT_EQ(lateOffers, 0);
    EXPECT_EQ(button.Get("Caption"), "Open de");
}

}  // namespace
}  // namespace lingotrove::test
