/*
 * Follows a translator through its link to a dictionary: binding on the first pass, reacting to
 * language changes, switching dictionaries, and letting go when the dictionary closes or is
 * destroyed. Most tests share a fixture with a form, a label, a translator and an in-memory
 * dictionary. They check captions along with the binding state, because a caption can keep its
 * translation after the link is gone. The last tests call back into the translator, or destroy it,
 * from its own events.
 */
#include <optional>

#include "platform/components/reader.h"
#include "platform/components/writer.h"
#include "translated_form.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using TranslatorBinding = TranslatedForm;

TEST(TranslatorWithoutDictionary, RaisesUnlessItIsLoadedOrDesigned) {
    TComponent owner;
    owner.Name = "Form1";
    auto& translator = owner.Create<TQoTranslator>();
    translator.Name = "Lingo";
    EXPECT_RAISES(translator.Translate(), EQoLingo,
                  "No dictionary has been assigned to the translator component (Lingo on \"Form1\" form)");

    TWriter writer;
    writer.WriteComponent(translator);
    // Loading must tolerate the missing dictionary that makes a direct call raise.
    EXPECT_NO_THROW(TReader(writer.Bytes()).ReadComponent(translator));
    // The flag is set on the owner, and the translator inside it is covered too.
    owner.SetDesigning(true);
    EXPECT_NO_THROW(translator.Translate());
}

TEST_F(TranslatorBinding, TheFirstPassBindsAndLaterOnesFollowTheDictionary) {
    std::vector<std::string> events;
    translator.OnBeforeTranslate = [&](auto&) { events.push_back("before"); };
    translator.OnTranslate = [&](auto&, TComponent& component) { events.push_back(component.Name); };
    translator.OnAfterTranslate = [&](auto&) { events.push_back("after"); };
    translator.OnLanguageChange = [&](auto&) { events.push_back("language"); };
    translator.OnLocaleChange = [&](auto&) { events.push_back("locale"); };
    // Owned components come before the form itself, and the language and locale events follow only
    // after the pass has ended.
    const auto onePass = ElementsAre("before", "Label1", "Translator1", "Form1", "after", "language", "locale");

    translator.Translate();
    // The exchange empties the log, so each step is compared with its own events alone.
    EXPECT_THAT(std::exchange(events, {}), onePass);
    EXPECT_EQ(translator.State(), TQoTranslatorState{qotsBound});
    EXPECT_EQ(translator.DictionaryName(), "");

    dictionary.SetLanguage(kJapanese);
    EXPECT_THAT(std::exchange(events, {}), onePass);
    EXPECT_EQ(label.Caption(), "ja Open");

    // Without this option a language change is still announced, but no component is visited, so
    // the label stays Japanese until the end of the test.
    translator.Options.Exclude(qotoAutoTranslate);
    dictionary.SetLanguage(kGerman);
    EXPECT_THAT(events, ElementsAre("language", "locale"));

    dictionary.Close();
    EXPECT_EQ(translator.Dictionary(), nullptr);
    EXPECT_TRUE(translator.State().IsEmpty());
    EXPECT_EQ(label.Caption(), "ja Open");
}

TEST_F(TranslatorBinding, AnotherDictionaryStartsFromTheNativeTexts) {
    dictionary.Mode = qotmMultiple;
    translator.Translate();

    // Held in an optional so that the test can destroy it while the translator still points to it.
    std::optional<MemoryDictionary> other(std::in_place, kTestPrimaries);
    other->Add({"Open", "Auf"});
    other->SetLanguage(kGerman);
    // Switching alone restores the native text and leaves the first dictionary; the new one is
    // applied only by the next Translate.
    translator.SetDictionaryName(other->DictionaryName);
    EXPECT_EQ(label.Caption(), "Open");
    EXPECT_EQ(dictionary.GetTranslatorCount(), 0);

    translator.Translate();
    EXPECT_EQ(label.Caption(), "Auf") << "the batch of the first dictionary must not answer";

    // A name that matches no dictionary is kept, although nothing is linked. Linking by pointer
    // below replaces it.
    translator.SetDictionaryName("Nobody");
    EXPECT_EQ(translator.Dictionary(), nullptr);
    EXPECT_EQ(translator.DictionaryName(), "Nobody");

    translator.SetDictionary(&*other);
    EXPECT_EQ(translator.DictionaryName(), other->DictionaryName);
    other.reset();
    EXPECT_EQ(translator.Dictionary(), nullptr);
}

TEST_F(TranslatorBinding, ALoadedTranslatorTranslatesAndOneWithoutTargetsDoesNot) {
    TWriter writer;
    writer.WriteComponent(translator);
    // Cleared after writing, so the bytes still hold the targets. With none left, Translate does
    // not even bind.
    translator.Targets.Clear();
    translator.Translate();
    EXPECT_TRUE(translator.State().IsEmpty());

    // Reading brings the targets back and translates at its end, without a call to Translate.
    TReader(writer.Bytes()).ReadComponent(translator);
    EXPECT_EQ(label.Caption(), "de Open");
}

TEST_F(TranslatorBinding, GoingNativeLeavesTheOtherTranslatorsAndTheLocaleAlone) {
    // A second translator on the same dictionary, given its form by TranslateHost, shows what must
    // stay untouched.
    TForm second;
    second.SetCaption("Save");
    TQoTranslator hostless;
    hostless.Targets.Assign(translator.Targets);
    hostless.TranslateHost(second);
    translator.Translate();
    // With no binding between language and locale, the dictionary can go native while its locale
    // stays.
    dictionary.Binding = qobiNone;
    const int locale = dictionary.ActiveLocale();

    translator.TranslateToNative();
    EXPECT_EQ(label.Caption(), "Open");
    EXPECT_EQ(second.Caption(), "de Save");
    EXPECT_EQ(translator.Dictionary(), nullptr);
    EXPECT_EQ(dictionary.ActiveLanguage(), kNative);
    EXPECT_EQ(dictionary.ActiveLocale(), locale);
    EXPECT_EQ(dictionary.Options, kDefaultDictionaryOptions);
}

TEST_F(TranslatorBinding, HandlersMayTranslateAgainAndUnbind) {
    // The nested pass must not raise this event again, or the two would call each other without
    // end.
    translator.OnLanguageChange = [&](auto&) { translator.Translate(); };
    translator.Translate();
    EXPECT_TRUE(translator.State().Has(qotsBound));

    translator.OnAfterTranslate = [&](auto&) { translator.Translate(); };
    // OnAfterTranslate still belongs to the running pass, and a pass cannot start inside another.
    // The handler is removed next, or the following Translate would raise as well.
    EXPECT_THROW(translator.Translate(), EQoLingo);
    translator.OnAfterTranslate = nullptr;

    // Unbinding in the middle of a pass must let the pass finish and leave no registration behind.
    translator.OnTranslate = [&](auto&, auto&) { translator.UnBind(); };
    translator.Translate();
    EXPECT_EQ(dictionary.GetTranslatorCount(), 0);
}

TEST_F(TranslatorBinding, HandlersMayDestroyWhatIsTranslatedAndTheTranslatorToo) {
    // Added behind the label, so it is translated only if the pass survives the label's
    // destruction.
    auto& last = form.Add<TLabel>({"Last", "Save", {}});
    translator.OnRestrictProperty = [&](auto&, TObject& object, std::string_view name, bool&) {
        if (&object == &label && name == "Caption") {
            // The label goes while its own Caption is being considered, so nothing may touch it
            // once the handler returns.
            form.Destroy(label);
        }
    };
    translator.Translate();
    EXPECT_EQ(last.Caption(), "de Save");

    bool told = false;
    dictionary.OnLanguageChange = [&](auto&) { told = true; };
    // The first component visited ends the translator and, with it, this handler. The dictionary
    // must still finish its language change, and Last keeps its German text because the pass ends
    // before reaching it.
    translator.OnTranslate = [&](auto&, auto&) { form.Destroy(translator); };
    dictionary.SetLanguage(kHebrew);
    EXPECT_TRUE(told);
    EXPECT_EQ(last.Caption(), "de Save");
    EXPECT_EQ(dictionary.GetTranslatorCount(), 0);
}

}  // namespace
}  // namespace lingotrove::test
