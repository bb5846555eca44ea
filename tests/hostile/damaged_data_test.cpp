/*
 * Feeds cut and randomly damaged bytes to the controls, then requires that the sound bytes still
 * work on them. A Feed knows how to bring bytes to a control: as a file, a server's reply or a
 * saved record. FeedAll runs a batch of inputs on one scene, uses the scene now and then, and
 * feeds the sound bytes last. Whether a damaged input is taken or refused is not checked.
 */
#include <span>

#include "hostile/harness/damage.h"
#include "hostile/harness/sweep.h"
#include "hostile/harness/type_library.h"
#include "support/engine/utf16.h"

namespace lingotrove::test {
namespace {

class DamagedData : public Sweep {
protected:
    /// Hands bytes to the scene's controls, and tells whether they took them.
    using Feed = std::function<bool(Scene&, const std::string& bytes)>;

    /// Feeds every truncation and `count` randomly damaged copies, and goes on to use some of those that are taken.
    /// Afterwards the sound bytes must work on the same controls.
    void Try(const std::string& kind, const std::string& name, const std::string& sound, std::size_t count,
             const Feed& feed) {
        FeedAll(kind, name, sound, Truncations(sound), feed);
        FeedAll(kind, name, sound, RandomDamage(sound, count * SweepDepth(), random), feed);
    }

    void FeedAll(const std::string& kind, const std::string& name, const std::string& sound,
                 const std::vector<Damaged>& inputs, const Feed& feed) {
        constexpr std::size_t kInputsPerScene = 200;
        // Counts the inputs that are taken, starting at zero in each batch. At depth 1, a scene
        // that takes 70 inputs is used after the 32nd and the 64th; at any other depth it is used
        // after every second one.
        const std::size_t inputsPerUse = SweepDepth() == 1 ? 32 : 2;
        for (const std::span<const Damaged> batch : Batches(inputs, kInputsPerScene)) {
            Trial(kind, name, [&](Scene& scene) {
                for (std::size_t taken = 0; const Damaged& input : batch) {
                    const Step step(input.Description);
                    if (feed(scene, input.Bytes) && ++taken % inputsPerUse == 0) {
                        scene.Use();
                    }
                }
                // A dictionary that is still open on a damaged name would fail at the next change of its language.
                Attempt([&] { scene.Dictionary->Call("Close"); });
                // The sources outlive the scene, so a Feed that writes a file also leaves it sound
                // here for the next trial.
                EXPECT_TRUE(feed(scene, sound));
            });
        }
    }

    // The file has to be one that Scene::Connect gives to this kind of dictionary; damage to
    // another would go unread.
    void TryFile(const std::string& kind, const std::string& file, const std::string& sound, std::size_t count) {
        Try(kind, file, sound, count, Rewrites(file));
    }

    Feed Rewrites(const std::string& file) {
        return [this, file](Scene& scene, const std::string& bytes) {
            sources.Folder.Write(file, bytes);
            return Reopens(scene);
        };
    }

    // Close has an Attempt of its own, so that its failure does not keep Open from being tried.
    // Bytes that open but fail at the first translation count as refused.
    static bool Reopens(const Scene& scene) {
        Attempt([&] { scene.Dictionary->Call("Close"); });
        return Attempt([&] {
            scene.Dictionary->Call("Open");
            scene.Dictionary->Call("Translate", "Open");
        });
    }
};

TEST_F(DamagedData, AnLxdFile) {
    TryFile("QoBinaryDictionary", "texts.lxd", Sources::Files().at("texts.lxd"), 150);
    for (const int version : {1, 2}) {
        LxdDictionary layout = Sources::Lxd();
        layout.Version = version;
        layout.LittleEndian = layout.Ansi = version == 1;
        const std::string sound = LxdBuilder::Build(layout);
        FeedAll("QoBinaryDictionary", "texts.lxd of version " + std::to_string(version), sound,
                RandomDamage(sound, 60 * SweepDepth(), random), Rewrites("texts.lxd"));
    }
}

TEST_F(DamagedData, TheTextTables) {
    for (const char* file : {"languages.txt", "texts.txt", "locales.txt"}) {
        TryFile("QoFileDictionary", file, Sources::Files().at(file), 60);
    }
    // The last character takes a surrogate pair, so cuts and damage can leave half a pair as well
    // as half a code unit.
    TryFile("QoFileDictionary", "texts.txt", Utf16File(L"Open\t\u05D0\tOffen\t\u3042\r\n#C\t\U0001F600"), 30);
}

TEST_F(DamagedData, ATargetsTable) {
    Trial("QoBinaryDictionary", "the largest counts", [&](Scene& scene) {
        scene.Translator->Put("Targets", sources.Folder.Write("counts.dat",
                                                              "FORMAT=01.00\r\n=LISTBOX\r\nList(0), 2147483647\r\n"
                                                              "=LABEL\r\nCaption\r\nMissing, 2147483647\r\n"));
        EXPECT_EQ(scene.Translate(), "Offen");
        EXPECT_EQ(scene.List->Get("List", 0), "Auf");
    });
    Try("QoBinaryDictionary", "targets.dat", Sources::Files().at("targets.dat"), 60,
        [&](Scene& scene, const std::string& bytes) {
            return Attempt([&] {
                // The path is the same for each input, so the property is emptied first; the
                // second Put is then a change of its value.
                scene.Translator->Put("Targets", "");
                scene.Translator->Put("Targets", sources.Folder.Write("targets.dat", bytes));
                scene.Translator->Call("Translate");
            });
        });
}

class DamagedRecord : public DamagedData {
protected:
    // A pointer to member picks the control, because the record is saved from one scene and loaded
    // into others. If embedded is set, the dictionary is put into design mode with Storage 1
    // before it is saved.
    void TryRecord(const std::string& kind, ComPtr<ActiveXControl> Scene::*control, bool embedded = false) {
        std::string sound;
        {
            const Scene designed(sources, kind);
            if (embedded) {
                designed.Dictionary->SetDesigning(true);
                designed.Dictionary->Put("Storage", 1);
            }
            sound = (designed.*control)->Save();
        }

        // A record that ends early is refused unread. So the component is what is damaged, behind a true length and
        // followed by its padding.
        constexpr std::size_t kSignatureSize = 4;
        // A record is a 4-byte signature, a 4-byte length, the component and padding. So the
        // length is read at offset 4 and the component starts at offset 8.
        std::uint32_t size = 0;
        sound.copy(reinterpret_cast<char*>(&size), sizeof size, kSignatureSize);
        const std::string name = control == &Scene::Translator ? "the saved translator" : "the saved dictionary";
        Try(kind, name + (embedded ? " with its data" : ""), sound.substr(kSignatureSize + sizeof size, size), 60,
            [&](Scene& scene, const std::string& component) {
                size = component.size();
                const std::string length(reinterpret_cast<const char*>(&size), sizeof size);
                // Pads the record to a multiple of 4. A component of 13 bytes makes 8 + 13 = 21,
                // so 3 bytes follow; one of 12 makes 20, and the outer remainder turns 4 into
                // none. The filling is the first bytes of the sound record.
                const std::string padding = sound.substr(0, (4 - (kSignatureSize + sizeof size + size) % 4) % 4);
                return Attempt([&] {
                    (scene.*control)->Load(false, sound.substr(0, kSignatureSize) + length + component + padding);
                });
            });
    }
};

TEST_F(DamagedRecord, OfEachKindOfControl) {
    TryRecord("QoBinaryDictionary", &Scene::Translator);
    for (const std::string& kind : DictionaryKinds()) {
        TryRecord(kind, &Scene::Dictionary);
    }
    TryRecord("QoFileDictionary", &Scene::Dictionary, true);
    TryRecord("QoBinaryDictionary", &Scene::Dictionary, true);
}

TEST_F(DamagedData, TheRepliesOfAServer) {
    std::map<std::string, std::string> replies = Sources::Replies();
    replies.insert({"TRANSLATE ", "0 1|Offen"});
    for (const auto& [request, reply] : replies) {
        // The NUL is part of what is damaged; a server that leaves it out hangs up, so that nobody waits for it.
        const std::string sound = reply + '\0';
        const auto feed = [&, &request = request](Scene& scene, const std::string& bytes) {
            using enum LxtpServer::Then;
            // Only the last byte decides: after an empty reply, or one whose NUL is in the middle,
            // the server hangs up.
            sources.Server().Send(request, bytes, bytes.ends_with('\0') ? StayConnected : HangUp);
            return Reopens(scene);
        };
        std::vector<Damaged> inputs = RandomDamage(sound, 8 * SweepDepth(), random);
        // A reply of 9 bytes gives the cuts of 0 to 8 bytes here, each closed by a NUL. The sample
        // below can also contain the whole reply without its NUL.
        for (const Damaged& cut : Truncations(reply)) {
            inputs.push_back({cut.Description + " and a NUL", cut.Bytes + '\0'});
        }
        std::ranges::copy(Sample(Truncations(sound), 2), std::back_inserter(inputs));
        FeedAll("QoServerDictionary", "the reply to " + request, sound, inputs, feed);
    }
}

}  // namespace
}  // namespace lingotrove::test
