/*
 * Drives a translator control on a form as a host program would, and checks the texts, fonts,
 * places and events that result. A call of Translate makes the first pass and ties the translator
 * to a dictionary; after that, a change of the dictionary's Language starts the next pass without
 * another call. Native texts and designed measures have to come back, so many tests go to another
 * language and return. The texts come from the files of the shared form or from a server that the
 * test runs itself.
 */
#include <olectl.h>

#include "end_to_end/translated_form.h"
#include "support/lxtp_server.h"
#include "support/private_settings.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Translator = TranslatedForm;

// A bit of the Options property, to be cleared with a mask so that the other options stay as they
// are.
constexpr int kTranslateSystemMenuOption = 128;

TEST_F(Translator, FollowsTheLanguageFromTheNativeTexts) {
    Extender& list = form.Add("ListBox", "lstThings");
    list.Call("AddItem", "Open");
    list.Call("AddItem", "Unknown");

    translator.Call("Translate");
    EXPECT_EQ(form.Get("Caption"), "Orders de");
    EXPECT_EQ(list.Get("List", 0), "Open de");
    EXPECT_EQ(list.Get("List", 1), "Unknown");
    EXPECT_EQ(translator.Get("Dictionary"), Value(dictionary));
    EXPECT_EQ(translator.Call("State"), 1);

    // A text that the program sets between passes is translated at the next change, hence "Name
    // ja". The recorded native value remains that of the first pass, so GetNativePropertyValue
    // still gives "Open"; it also takes the property's name in lower case.
    button.Put("Caption", "Name");
    dictionary.Put("Language", kJapanese);
    EXPECT_EQ(label.Get("Caption"), "Name ja");
    EXPECT_EQ(button.Get("Caption"), "Name ja");
    EXPECT_EQ(label.Get("Font").Get("Charset"), SHIFTJIS_CHARSET);
    EXPECT_EQ(label.Get("Font").Get("Size"), 12);
    EXPECT_EQ(translator.Call("GetNativePropertyValue", button, "caption"), "Open");
    EXPECT_EQ(translator.Call("GetNativePropertyValueEx", list, "List", "Open ja"), "Open");
    EXPECT_STREQ(FailureOf([&] { translator.Call("GetNativePropertyValue", button, "Tag"); }).what(),
                 "Property has not been translated: 91");

    // Once unbound, the translator no longer follows the dictionary, so the caption stays Japanese
    // instead of going back to "Name".
    translator.Call("UnBind");
    dictionary.Put("Language", kNative);
    EXPECT_EQ(label.Get("Caption"), "Name ja");
}

TEST_F(Translator, PutsBackAFontSizeWithItsFractionAfterALanguageOfItsOwnSize) {
    // The size that Visual Basic gives a new form's font.
    label.Get("Font").Put("Size", 8.25);
    form.Put("FontSize", 8.25);
    translator.Call("Translate");
    dictionary.Put("Language", kJapanese);
    // Real() keeps the fraction that a comparison of whole numbers would hide. The Japanese row of
    // the language file has a font size of 12 and the German row has none, so German must bring
    // back the recorded 8.25.
    EXPECT_EQ(label.Get("Font").Get("Size").Real(), 12);
    dictionary.Put("Language", kGerman);
    EXPECT_EQ(label.Get("Font").Get("Size").Real(), 8.25);
    EXPECT_EQ(form.Get("FontSize").Real(), 8.25);
}

TEST_F(Translator, ReachesEveryFormOfPathAndSkipsWhatIsNoText) {
    const auto panel = Make<Scriptable>();
    panel->Field("Text", "Open");
    const auto panels = Make<Scriptable>();
    // Item has an object only for index 1, so a path with the wrong index would end at Nothing.
    panels->Field("Count", 1).Property("Item", [&](const Arguments& arguments) {
        return arguments[0] == 1 ? Value(panel) : Value::Nothing();
    });
    const auto header = Make<Scriptable>();
    header->Field("Title", "Orders");
    std::vector<int> tabsWritten;
    Extender& grid = form.Add("Grid", "grdOrders", "\u65E5\u672C");
    grid.Field("Nothing", Value::Null()).Field("Panels", panels).Field("Header", header);
    grid.Property(
        "Tab", [] { return "Name"; }, [&](const Arguments& tab) { tabsWritten.push_back(tab[0].Int()); });
    // The table mixes paths that lead to text with ones that do not: Nothing is null, Header is an
    // object and Missing does not exist. These must be passed over without ending the pass, since
    // the good paths come after them. "Tab(2),2" starts at index 2 and covers two entries, so the
    // indexes written are 2 and 3.
    SetTargets(
        "=*\r\nNothing\r\nHeader\r\nMissing(1).Text\r\nCaption\r\nPanels(1).Text\r\nHeader.Title\r\nTab(2),2\r\n");

    translator.Call("Translate");

    EXPECT_EQ(panel->Get("Text"), "Open de");
    EXPECT_EQ(header->Get("Title"), "Orders de");
    EXPECT_THAT(tabsWritten, ElementsAre(2, 3));
    EXPECT_EQ(grid.Get("Nothing").Type(), VT_NULL);
    EXPECT_EQ(grid.Get("Caption"), "\u65E5\u672C");
    EXPECT_EQ(translator.Call("GetNativePropertyValue", grid, "Header.Title"), "Orders");
}

TEST_F(Translator, FiresItsEventsInOrderAndObeysTheRestrictions) {
    SetTargets("=LABEL\r\nCaption\r\n=COMMANDBUTTON\r\nCaption\r\n=MENU\r\nCaption\r\n");
    Menu& menu = form.AddMenu("mnuOpen", "Open");
    std::string heard;
    for (const char* event : {"OnBeforeTranslate", "OnAfterTranslate", "OnLanguageChange", "OnLocaleChange"}) {
        translator.On(event, [&heard, event] { heard += std::string(event) + " "; });
    }
    translator.On("OnTranslate", [&](const Arguments& event) { heard += event[0].Get("Name").Text() + " "; });
    // The two restrictions answer in opposite senses. Here 1 shuts a component out, so the label
    // keeps "Name", while true in OnRestrictProperty lets a property through, so only the button's
    // Caption is held back.
    translator.On("OnRestrictComponent", [&](const Arguments& event) { event.Set(1, event[0] == label ? 1 : 0); });
    translator.On("OnRestrictProperty",
                  [&](const Arguments& event) { event.Set(2, event[0] != button || event[1] != "Caption"); });

    translator.Call("Translate");

    // OnTranslate names the label and the button too, although their texts stay native. The form
    // comes first, then its controls in the order they were added, and the two change events
    // follow OnAfterTranslate.
    EXPECT_EQ(heard,
              "OnBeforeTranslate frmMain Dictionary Translator lblName cmdOpen mnuOpen OnAfterTranslate "
              "OnLanguageChange OnLocaleChange ");
    EXPECT_EQ(label.Get("Caption"), "Name");
    EXPECT_EQ(button.Get("Caption"), "Open");
    EXPECT_EQ(menu.Get("Caption"), "Open de");
}

TEST_F(Translator, MirrorsOnceHoweverOftenAndUndoesIt) {
    Extender& frame = form.Add("Frame", "fraGroup", "", {100, 0, 200, 100});
    Extender& box = form.Add("CheckBox", "chkOpen", "Open", {20, 20, 60, 20}, &frame);
    Extender& page = form.Add("Frame", "fraPage", "", {5, 120, 200, 100});
    // The page lists the controls of the form, itself among them, so a control can be reached by
    // two ways. With W as the form's width, a second flip of the label would give W - (W - 60) -
    // 50 = 10, its old place.
    page.Field("Controls", form.Get("Controls"));
    const auto layout = [&] {
        return std::vector<long>{label.Get("Left").Int(),
                                 label.Get("Alignment").Int(),
                                 box.Get("Left").Int(),
                                 page.Get("Left").Int(),
                                 ::GetWindowLongA(box.Window(), GWL_STYLE),
                                 ::GetWindowLongA(box.Window(), GWL_EXSTYLE)};
    };
    const std::vector<long> designed = layout();
    const int width = form.Get("ScaleWidth").Int();
    translator.Call("Translate");

    for (const Language language : {kHebrew, kArabic}) {
        dictionary.Put("Language", language);
        // The new Left is the container's width less the old Left and the control's own width: W -
        // 10 - 50 for the label and 200 - 20 - 60 = 120 for the box inside its frame. The page is
        // expected to stay at 5. Arabic follows Hebrew with the same direction, so nothing may
        // move again.
        EXPECT_THAT(layout(), ElementsAre(width - 60, 1, 120, 5, designed[4] | BS_LEFTTEXT | BS_RIGHT,
                                          designed[5] | WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR));
        EXPECT_EQ(translator.Call("ReadingOrder"), 1);
    }

    // The form grows by 100, and UpdateControl moves the label alone, to W + 100 - 60. The button
    // waits at W - 90 until UpdateControls takes it to W + 100 - 90.
    form.Put("Width", form.Get("Width").Int() + 100);
    translator.Call("UpdateControl", label);
    EXPECT_EQ(label.Get("Left"), width + 40);
    EXPECT_EQ(button.Get("Left"), width - 90);
    translator.Call("UpdateControls");
    EXPECT_EQ(button.Get("Left"), width + 10);

    // Going back restores the designed places and window styles, whatever width the form has by
    // now.
    dictionary.Put("Language", kGerman);
    EXPECT_EQ(layout(), designed);
}

TEST_F(Translator, ScalesForAMultiByteLanguageEvenWithoutAControlsCollection) {
    // Without this member the button must still be found and scaled.
    form.Object().RemoveMember("Controls");
    int scalings = 0;
    translator.On("OnScale", [&](const Arguments& event) { scalings += event[0] == form ? 1 : 0; });
    translator.Put("MultiByteScale", 150);
    translator.Call("Translate");

    dictionary.Put("Language", kJapanese);
    // The scale is a percentage: 150 turns the width 400 into 600, the top 40 into 60 and the
    // button's width 80 into 120. OnScale comes once for the form on the way up and once on the
    // way down.
    EXPECT_THAT((std::vector{form.Get("Width"), button.Get("Top"), button.Get("Width")}), ElementsAre(600, 60, 120));
    dictionary.Put("Language", kGerman);
    EXPECT_THAT((std::vector{form.Get("Width"), button.Get("Top"), button.Get("Width")}), ElementsAre(400, 40, 80));
    EXPECT_EQ(scalings, 2);
}

TEST_F(Translator, BringsAScaledFormBackExactlyFromEveryRoundTrip) {
    // These measures do not divide evenly at 120 percent, so rounding shows. 404 becomes 484.8 and
    // then 485, 16 becomes 19.2 and then 19, and 23 becomes 27.6 and then 28.
    for (const auto& [name, measure] : {std::pair{"Left", 404}, {"Top", 16}, {"Width", 161}, {"Height", 23}}) {
        label.Put(name, measure);
    }
    const auto places = [&] {
        return std::vector{form.Get("Width"),  label.Get("Left"),   label.Get("Top"),
                           label.Get("Width"), label.Get("Height"), label.Get("Font").Get("Size")};
    };
    const auto designed = places();
    translator.Put("MultiByteScale", 120);
    translator.Call("Translate");

    // Cutting off 19 / 1.2 = 15.8 on the way back would leave a top of 15, and such an error could
    // grow with each trip. Four trips make a drift visible.
    for (int trip = 1; trip <= 4; ++trip) {
        dictionary.Put("Language", kJapanese);
        EXPECT_THAT(places(), ElementsAre(480, 485, 19, 193, 28, 12));
        dictionary.Put("Language", kGerman);
        EXPECT_EQ(places(), designed) << "after " << trip;
    }
}

TEST_F(Translator, ScalesAFormOnceHoweverOftenItIsBoundAgain) {
    ActiveXControl& other = form.Embed("QoFileDictionary.Ctrl", "Other");
    SetUpDictionary(other, "Name\tName de\tName he\tName ar\tName ja\r\n");
    other.Put("DictionaryName", "Other");
    other.Put("Language", kJapanese);
    int scalings = 0;
    translator.On("OnScale", [&](const Arguments& event) { scalings += event[0] == form ? 1 : 0; });
    translator.Put("MultiByteScale", 120);
    dictionary.Put("Language", kJapanese);
    translator.Call("Translate");

    // Closing, opening and translating again must not scale what is scaled already: the label's
    // width goes from 50 to 60 once, and a second time would make it 72.
    for (int reopening = 0; reopening < 3; ++reopening) {
        dictionary.Call("Close");
        dictionary.Call("Open");
        translator.Call("Translate");
        EXPECT_THAT((std::vector{label.Get("Width"), button.Get("Top")}), ElementsAre(60, 48));
    }
    // The other dictionary is in Japanese as well, so the change of dictionary leaves the size
    // alone. Only its switch to German undoes the scaling, which makes two OnScale events for the
    // form in all.
    translator.Put("DictionaryName", "Other");
    translator.Call("Translate");
    EXPECT_EQ(label.Get("Width"), 60);
    EXPECT_EQ(translator.Call("State"), 3);

    other.Put("Language", kGerman);
    EXPECT_THAT((std::vector{label.Get("Width"), button.Get("Top")}), ElementsAre(50, 40));
    EXPECT_EQ(scalings, 2);
}

TEST_F(Translator, ChangesItsDictionaryAndGivesTheNativeTextsBackWhenThatGoes) {
    ActiveXControl& other = form.Embed("QoFileDictionary.Ctrl", "Other");
    SetUpDictionary(other, "Name\tOther name\r\n");
    other.Put("DictionaryName", "Other");
    // Dictionary takes an object, so a name is refused here; DictionaryName is the property for
    // choosing by name.
    EXPECT_EQ(FailureOf([&] { translator.Put("Dictionary", "Other"); }).Result, CTL_E_INVALIDPROPERTYVALUE);
    translator.Call("Translate");

    translator.Put("DictionaryName", "Other");
    translator.Call("Translate");
    EXPECT_EQ(translator.Get("Dictionary"), Value(other));
    // The lookup starts from the native "Name" and not from the "Name de" on display, for which
    // the other dictionary has no entry.
    EXPECT_EQ(label.Get("Caption"), "Other name");

    translator.Set("Dictionary", dictionary);
    translator.Call("Translate");
    // Unloading a dictionary that is no longer in use changes nothing, while unloading the one in
    // use puts the native text back and leaves the property empty.
    form.Unload(other);
    EXPECT_EQ(label.Get("Caption"), "Name de");

    form.Unload(dictionary);
    EXPECT_EQ(label.Get("Caption"), "Name");
    EXPECT_EQ(translator.Get("Dictionary").Type(), VT_EMPTY);
}

TEST_F(Translator, DoesNotKeepADictionaryControlAliveThatItHasWalked) {
    Value loose = CreateObject("QoUserDictionary.Ctrl");
    loose.Put("DictionaryName", "Loose");
    const auto controls = Make<Scriptable>();
    // The lambda captures by reference, so clearing the variable below drops the test's only
    // reference and also empties what the collection hands out.
    controls->Field("Count", 1).Property("Item", [&] { return loose; });
    form.Add("Frame", "fraHolder").Field("Controls", controls);
    translator.Call("Translate");

    loose = {};

    // If the pass had kept a reference, "Loose" would still be there to be chosen by its name.
    translator.Put("DictionaryName", "Loose");
    EXPECT_EQ(translator.Get("Dictionary"), Value(dictionary));
}

TEST_F(Translator, TranslatesTheHostThatItIsGivenWithTheFirstTranslatorsTable) {
    const Value loose = CreateObject("QoTranslator.Ctrl");
    EXPECT_STREQ(FailureOf([&] { loose.Get("Host"); }).what(), "Host form not found: 184");
    // Without a host this call does nothing and raises no error, unlike reading Host.
    loose.Call("Translate");
    EXPECT_EQ(label.Get("Caption"), "Name");

    // The test gives this translator neither Targets nor a dictionary, so it has to come to both
    // by way of its host.
    loose.Set("Host", form);
    loose.Call("Translate");
    EXPECT_EQ(loose.Get("Host"), Value(form));
    EXPECT_EQ(label.Get("Caption"), "Name de");
    EXPECT_EQ(form.Get("FontSize"), 9);
}

TEST_F(Translator, AsksAServerOnceAPassWithTheContextOfEachText) {
    LxtpServer server;
    server.Answer("OPEN", "0 5|6|1");
    server.AddTranslation(1, "Name|frmMain|lblName", "Nimi");
    server.AddTranslation(1, "Orders|frmMain|", "Tilaukset");
    server.AddTranslation(2, "Name|frmMain|lblName", "Nachname");
    ActiveXControl& remote = form.Embed("QoServerDictionary.Ctrl", "Remote");
    remote.Put("Port", server.Port());
    remote.Put("Timeout", 30'000);
    remote.Put("Language", 1);
    remote.Call("Open");
    SetTargets("=*\r\nCaption\r\n");
    // Leaves the texts of the system menu out, so that the request below holds just the three
    // captions.
    translator.Put("Options", translator.Get("Options").Int() & ~kTranslateSystemMenuOption);
    translator.Set("Dictionary", remote);
    // Throws away what was asked while opening, so that the next call returns the requests of the
    // pass alone.
    server.TakeRequests();

    translator.Call("Translate");
    // One request carries the whole pass as groups of text, form and control. The form's own
    // caption has an empty control name.
    EXPECT_THAT(server.TakeRequests(),
                ElementsAre("CONTEXT Name|frmMain|lblName|Open|frmMain|cmdOpen|Orders|frmMain|"));
    EXPECT_EQ(form.Get("Caption"), "Tilaukset");

    form.Object().RemoveMember("Controls");
    remote.Put("Language", 2);
    // Language 2 has no entry for "Orders", so the form falls back to the native text and does not
    // keep "Tilaukset".
    EXPECT_EQ(form.Get("Caption"), "Orders");
    // The context names lblName in place of the button passed in, which is how "Name" finds an
    // entry here.
    EXPECT_EQ(translator.Call("DoTranslateContextString", button, "lblName", "Tag", "Name"), "Nachname");
    EXPECT_EQ(label.Get("Caption"), "Nachname");

    // Setting another dictionary gives the native text back at once, before a new Translate.
    translator.Set("Dictionary", dictionary);
    EXPECT_EQ(label.Get("Caption"), "Name");
}

TEST_F(Translator, MayBeCalledFromItsOwnEventsAndThoseOfItsDictionary) {
    dictionary.On("OnLanguageChange", [&] { translator.Call("Translate"); });
    translator.Call("Translate");
    EXPECT_EQ(form.Get("FontSize"), 9);

    ActiveXControl& other = form.Embed("QoFileDictionary.Ctrl", "Other");
    SetUpDictionary(other, "Name\tOther name\tOther name he\r\n");
    other.Call("Open");
    bool first = true;
    translator.On("OnAfterTranslate", [&] {
        // The nested pass fires this event again, so without the exchange the handler would call
        // itself without end.
        if (std::exchange(first, false)) {
            translator.Set("Dictionary", other);
            translator.Call("Translate");
        }
    });
    translator.Call("Translate");
    other.Put("Language", kHebrew);
    EXPECT_EQ(label.Get("Caption"), "Other name he");

    int refusals = 0;
    // During OnTranslate a pass is under way and a nested Translate fails, whereas the handler of
    // OnAfterTranslate above may start one. FailureOf turns the exception into a result that can
    // be counted.
    translator.On("OnTranslate", [&] { refusals += FAILED(FailureOf([&] { translator.Call("Translate"); }).Result); });
    translator.Call("Translate");
    EXPECT_GT(refusals, 0);
}

TEST_F(Translator, TakesTheTableOfTheRootFolderWhileItIsDesigned) {
    const PrivateSettings settings;
    settings.Set("RootDir", folder.Path());
    folder.Write("QOTARGET.DAT", "FORMAT=01.00\r\n=LABEL\r\nCaption\r\n");
    translator.Put("Targets", "");
    const std::string savedWithoutTable = translator.Save();
    form.SetDesigning(true);

    // A translator that was saved with an empty table stays without one; only a newly placed one
    // takes the file of the root folder and shows "(default)".
    EXPECT_THAT(form.Embed("QoTranslator.Ctrl", "Bare", savedWithoutTable).Save(), Not(HasSubstr("=LABEL")));
    ActiveXControl& dropped = form.Embed("QoTranslator.Ctrl", "Dropped");
    EXPECT_EQ(dropped.Get("Targets"), "(default)");
    // While the form is being designed this call leaves the texts alone, so the same call works
    // only after SetDesigning(false).
    dropped.Call("Translate");
    EXPECT_EQ(label.Get("Caption"), "Name");

    form.SetDesigning(false);
    dropped.Call("Translate");
    EXPECT_EQ(label.Get("Caption"), "Name de");

    form.SetDesigning(true);
    folder.Write("QOTARGET.DAT", "FORMAT=01.00\r\n=MENU\r\nCaption\r\n");
    // Saving in design mode picks up the file as it is now, not as it was when the control was
    // placed.
    EXPECT_THAT(dropped.Save(), HasSubstr("=MENU"));
}

TEST_F(Translator, StoresItsTableAndKeepsItWhenAFileIsBad) {
    SetTargets("=LABEL\r\nCaption\r\n");
    // The refused file must leave the earlier table in place, which the saved state proves further
    // down: the label is translated and the button is not, as only =LABEL is listed.
    EXPECT_STREQ(FailureOf([&] { translator.Put("Targets", folder.Write("bad.dat", "FORMAT=2\r\n")); }).what(),
                 "Failed to set new Targets value: 18");
    translator.Put("MultiByteScale", 120);
    const std::string saved = translator.Save();
    translator.Put("Targets", "");
    const std::string savedWithoutTable = translator.Save();
    form.Unload(translator);

    EXPECT_EQ(form.Embed("QoTranslator.Ctrl", "Bare", savedWithoutTable).Get("Targets"), "");
    ActiveXControl& loaded = form.Embed("QoTranslator.Ctrl", "Loaded", saved);
    EXPECT_EQ(loaded.Get("MultiByteScale"), 120);
    // Loading restores the table and the scale but starts no pass.
    EXPECT_EQ(label.Get("Caption"), "Name");
    loaded.Call("Translate");
    EXPECT_EQ(label.Get("Caption"), "Name de");
    EXPECT_EQ(button.Get("Caption"), "Open");
}

TEST_F(Translator, OutlivesControlsThatAreUnloadedDuringAndBetweenPasses) {
    Extender& last = form.Add("Label", "lblLast", "Orders");
    translator.Call("Translate");
    dictionary.Put("Language", kHebrew);
    // The label was mirrored and is known to the translator, so UpdateControls and the later
    // return to German must cope with its absence.
    form.Unload(label);
    translator.Call("UpdateControls");

    // Keeps the object alive after the unload, so the comparison in the handler does not touch a
    // destroyed button.
    const ComPtr<Extender> doomed(&button);
    translator.On("OnRestrictComponent", [&](const Arguments& event) {
        if (event[0] == doomed) {
            form.Unload(button);
        }
    });
    dictionary.Put("Language", kGerman);
    // This label was added after the button, so its text shows that the pass went on past the
    // control that vanished.
    EXPECT_EQ(last.Get("Caption"), "Orders de");
}

TEST_F(Translator, LetsGoOfItsFormWhenClosedEvenInTheMiddleOfAPass) {
    // Holds the control beyond its unloading, so that State can still be asked at the end.
    const Value kept = translator.Control();
    const ULONG unheld = label.References();
    const ULONG formReferences = form.Object().References();
    translator.Call("Translate");
    translator.Call("DoTranslateString", label, "Tag", "Open");
    // The translator holds the controls it has translated but takes no lasting reference to the
    // form. The form holds the translator, so a reference back would keep both alive.
    EXPECT_GT(label.References(), unheld);
    EXPECT_EQ(form.Object().References(), formReferences);

    // The language change starts a pass whose first event unloads the translator. It must then
    // release the label, so the count returns to its value before the first pass, and sign off
    // from the dictionary.
    translator.On("OnBeforeTranslate", [&] { form.Unload(translator); });
    dictionary.Put("Language", kHebrew);
    EXPECT_EQ(label.References(), unheld);
    EXPECT_EQ(kept.Call("State"), 0);
    EXPECT_EQ(dictionary.Call("TranslatorCount"), 0);
}

}  // namespace
}  // namespace lingotrove::test
