/*
 * Disturbs the library while it is in the host's code. PlacesOf first plays a story undisturbed
 * and counts, through Scene::OnCallOut, how often it comes to each place. Disturb then plays the
 * story on another scene and does a mischief at one of those times. The last test does no
 * mischief, but lets the host's properties answer with odd values.
 */
#include <map>

#include "hostile/harness/odd_values.h"
#include "hostile/harness/sweep.h"

namespace lingotrove::test {
namespace {

struct Mischief {
    std::string Name;
    std::function<void(Scene&)> Do;
};

// The scene keeps its own pointer to the unloaded object, so the rest of the story goes on to call
// it.
template <auto Control>
void Unload(Scene& scene) {
    scene.Host.Unload(*(scene.*Control).Get());
}

// Each of these runs inside a call-out, while the library waits for the host to return. The last
// one throws, which a Relay turns into a failed call.
const std::vector<Mischief> kMischief{
    {"closes the dictionary", [](Scene& scene) { scene.Dictionary->Call("Close"); }},
    {"opens the dictionary anew and translates", &Scene::Translate},
    {"changes the language", [](Scene& scene) { scene.Dictionary->Put("Language", Sources::kHebrew); }},
    {"loads the controls again", &Scene::SaveAndLoad},
    {"empties the targets", [](Scene& scene) { scene.Translator->Put("Targets", ""); }},
    {"takes the translator's dictionary", [](Scene& scene) { scene.Translator->Set("Dictionary", Value::Nothing()); }},
    {"gives the translator another host", [](Scene& scene) { scene.Translator->Set("Host", scene.Label); }},
    {"releases the dictionary", Unload<&Scene::Dictionary>},
    {"releases the translator", Unload<&Scene::Translator>},
    {"releases the module", Unload<&Scene::Module>},
    {"unloads the label", Unload<&Scene::Label>},
    {"unloads the form", [](Scene& scene) { scene.Host.Object().Unload(); }},
    {"fails", [](Scene&) { throw ComError(E_FAIL); }},
};

/// One of the times that the library is in the host's code.
struct Moment {
    std::string Kind;
    // Must equal the text that is handed to Scene::CallOut, or Disturb never finds the place.
    std::string Place;
    // At least 1, because Disturb takes a remainder by it.
    unsigned Count;
};

class Handlers : public Sweep {
protected:
    using Story = std::function<void(Scene&)>;

    // Each step swallows its own failure, so that the story goes on after a mischief has broken
    // something.
    static void TranslateAndChangeLanguages(Scene& scene) {
        scene.Translate();
        scene.ChangeLanguages();
        Attempt([&] { scene.Translator->Call("UpdateControls"); });
    }

    /// Each place at which the story calls out, with the number of times that it does.
    std::vector<Moment> PlacesOf(const std::string& kind, const Story& story) {
        // The map is sorted, so the places are listed in the same order however they were reached,
        // and an index drawn at random means the same place again.
        std::map<std::string, unsigned> counts;
        Trial(kind, "an undisturbed run", [&](Scene& scene) {
            counts.clear();
            // Set once the scene is built, and cleared by its destructor before the form unloads,
            // so neither building nor unloading is counted.
            scene.OnCallOut = [&](const std::string& place) { ++counts[place]; };
            story(scene);
        });
        std::vector<Moment> places;
        for (const auto& [place, count] : counts) {
            places.push_back({kind, place, count});
        }
        EXPECT_FALSE(places.empty());
        return places;
    }

    std::vector<Moment> PlacesOfEveryKind() {
        std::vector<Moment> places;
        for (const std::string& kind : DictionaryKinds()) {
            std::ranges::copy(PlacesOf(kind, TranslateAndChangeLanguages), std::back_inserter(places));
        }
        return places;
    }

    /// Plays the story, with the mischief done at one of the times that it comes to the place.
    void Disturb(const Story& story, const Moment& place, const Mischief& mischief) {
        // Runs from 1 to Count: with a Count of 3, the remainders 0, 1 and 2 give the times 1, 2
        // and 3. It is drawn outside the trial, so that the name and the run agree.
        const unsigned time = 1 + random() % place.Count;
        Trial(place.Kind, place.Place + ", time " + std::to_string(time) + ", " + mischief.Name, [&](Scene& scene) {
            unsigned times = 0;
            scene.OnCallOut = [&](const std::string& reached) {
                // The test for equality lets the mischief happen once. One that translates anew
                // can come to the same place from within, but by then times has gone past time.
                if (reached == place.Place && ++times == time) {
                    mischief.Do(scene);
                }
            };
            story(scene);
            // The function refers to times, which ends with this block, while the scene can still
            // call out later.
            scene.OnCallOut = nullptr;
        });
    }
};

TEST_F(Handlers, CloseChangeAndReleaseThingsInTheMiddleOfAnEvent) {
    const std::vector<Moment> places = PlacesOfEveryKind();
    for (const Mischief& mischief : kMischief) {
        for (const Moment& place : Sample(places, 8)) {
            Disturb(TranslateAndChangeLanguages, place, mischief);
        }
    }
}

TEST_F(Handlers, CallAnyMemberInTheMiddleOfAnEvent) {
    const std::vector<Moment> places = PlacesOfEveryKind();
    for (unsigned trial = 0; trial < 30 * SweepDepth(); ++trial) {
        const Moment& place = places[random() % places.size()];
        const bool ofTranslator = random() % 2 == 0;
        const auto& members = MembersOf(ofTranslator ? "_DQoTranslatorCtrl" : "_D" + place.Kind + "Ctrl");
        const DescribedMember& member = members[random() % members.size()];
        // The flags belong in the name, since reading and writing a property can be two members of
        // the same name.
        Disturb(TranslateAndChangeLanguages, place,
                {"calls " + member.Name + " with flags " + std::to_string(member.Flags), [&](Scene& scene) {
                     const Value control = (ofTranslator ? scene.Translator : scene.Dictionary)->Control();
                     AttemptMember(control, member, OrdinaryArguments(member, scene));
                 }});
    }
}

TEST_F(Handlers, CloseChangeAndReleaseThingsWhileADialogIsOpen) {
    const std::vector<std::pair<std::string, Story>> dialogs{
        {"a message", [](Scene& scene) { scene.Dictionary->Call("QoShowMessage", "Open"); }},
        {"an input box", [](Scene& scene) { scene.Dictionary->Call("QoInputBox", "Open", "Open", ""); }},
        {"the languages", [](Scene& scene) { scene.Dictionary->Call("SelectLocale", "Open", 0, 0, 0); }},
        {"the directories", [](Scene& scene) { scene.Dictionary->Call("QoSelectDirectory", "", 0, 0); }},
        {"the colours", [](Scene& scene) { scene.EmbedCommonDialog()->Call("ShowColor"); }},
        {"the fonts", [](Scene& scene) { scene.EmbedCommonDialog()->Call("ShowFont"); }},
    };
    for (const auto& [name, show] : dialogs) {
        const Step step("the dialog with " + name);
        const Story story = [&show = show](Scene& scene) {
            Attempt([&] { scene.Dictionary->Call("Open"); });
            Attempt([&] { show(scene); });
        };
        const std::vector<Moment> places = PlacesOf("QoUserDictionary", story);
        for (const Mischief& mischief : Sample(kMischief, 1)) {
            // With a Count of 1, Disturb can only choose the first time that the place is reached.
            Disturb(story, {"QoUserDictionary", "an open dialog", 1}, mischief);
            for (const Moment& place : Sample(places, 1)) {
                Disturb(story, place, mischief);
            }
        }
    }
}

TEST_F(Handlers, OfTheHostsOwnPropertiesGiveOddValues) {
    for (const char* property : {"Name", "Index", "Container", "Parent", "Controls", "hWnd", "Caption", "Left", "Top",
                                 "Width", "ScaleWidth", "Alignment", "RightToLeft", "Font", "FontSize", "ListCount"}) {
        for (const OddValue& odd : Sample(OddValues(), 2)) {
            Trial("QoBinaryDictionary", property + (" gives " + odd.Name), [&](Scene& scene) {
                scene.Dictionary->Call("Open");
                for (Extender* object :
                     {scene.Label.Get(), scene.List.Get(), static_cast<Extender*>(&scene.Host.Object())}) {
                    // Makes the value anew for a read and drops what is written, so the library
                    // cannot put the property right by setting it.
                    object->Property(
                        property, [&] { return odd.Make(scene); }, [] {});
                }
                TranslateAndChangeLanguages(scene);
            });
        }
    }
}

}  // namespace
}  // namespace lingotrove::test
