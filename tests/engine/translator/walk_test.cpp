/*
 * Checks how a translator walks from a form to the objects and properties it translates, and how
 * it remembers native texts. Several tests change a text, a language or a handler between passes
 * and then look at which native text the translator falls back on. ReleaseDictionary serves as the
 * way back, since it has to restore the native texts. Others limit the walk, follow references, or
 * read the window's system menu.
 */
#include <array>
#include <optional>

#include "platform/components/properties.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/memo.h"
#include "translated_form.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using TranslatorWalk = TranslatedForm;

/// Has a locale, and can refer to another of its kind.
struct Calendar : TComponent {
    const PropertyTable& Properties() const override {
        static const PropertyTable table = TComponent::Properties().With({
            Published("Caption", &Calendar::Caption),
            Published("Locale", &Calendar::Locale),
            Published("Partner", &Calendar::Partner),
        });
        return table;
    }

    std::string Caption = "Open";
    // A value that no language uses here, so a test can tell that the locale was left alone.
    int Locale = -1;
    TComponent* Partner = nullptr;
};

std::string SystemMenuText(HWND window, UINT command) {
    // The buffer is longer than the 255 characters a test expects, so a text that was not cut
    // would be noticed. It starts zeroed, which makes a missing item come out as an empty string.
    std::array<char, 300> text{};
    ::GetMenuStringA(::GetSystemMenu(window, FALSE), command, text.data(), text.size(), MF_BYCOMMAND);
    return text.data();
}

TEST_F(TranslatorWalk, ATextThatTheProgramSetsIsANewNativeText) {
    translator.Targets.Add({"", "Name"});
    auto& empty = form.Add<TLabel>({"Save", "", {}});
    translator.Translate();
    EXPECT_EQ(empty.Name, "Save");
    // An empty caption leaves no native text behind, so asking for one raises an exception.
    EXPECT_RAISES(translator.GetNativePropertyValue(empty, "Caption"), Exception, "Property has not been translated");

    label.SetCaption("Save");
    dictionary.SetLanguage(kJapanese);
    EXPECT_EQ(label.Caption(), "ja Save");
    // The plain query still gives the first native text, although the program has replaced it. The
    // extended one starts from a translated text, ignoring case, and finds the native text
    // belonging to it.
    EXPECT_EQ(translator.GetNativePropertyValue(label, "CAPTION"), "Open");
    EXPECT_EQ(translator.GetNativePropertyValueEx(label, "caption", "JA SAVE"), "Save");
    EXPECT_THROW(translator.GetNativePropertyValueEx(label, "Caption", "Other"), Exception);
}

TEST_F(TranslatorWalk, ANewObjectAtAnOldAddressInheritsNothing) {
    translator.Translate();
    std::optional<TLabel> place(std::in_place);
    EXPECT_EQ(translator.DoTranslateString(*place, "Caption", "Open"), "de Open");
    translator.GetBidirectionalState(*place, true)->Flipped = true;

    // Destroys the label and builds a new one in the same storage, so both share one address.
    // Anything remembered by address alone would now be taken for the new label's.
    place.emplace();
    EXPECT_THROW(translator.GetNativePropertyValue(*place, "Caption"), Exception);
    EXPECT_EQ(translator.GetBidirectionalState(*place, false), nullptr);
}

TEST_F(TranslatorWalk, LinesWithOneTranslationKeepTheirOwnNativeTexts) {
    dictionary.Add({"Shut", "de &Close"});
    translator.Targets.Add({"", "Items"});
    auto& list = form.Add<TListBox>({"List", "", {}});
    // Shut and &Close share one German text, so the native text cannot be found from the
    // translation alone; each line must keep its own. The second pass must not take the translated
    // lines for new native texts either.
    list.Items().SetText("Shut\n&Close\n\nOpen\nOpen");
    auto& hidden = form.Add<TComboBox>({"Hidden", "", {}});
    hidden.Items().Add("Open");
    hidden.Hide();

    translator.Translate();
    translator.Translate();
    EXPECT_THAT(list.Items().Lines(), ElementsAre("de &Close", "de &Close", "", "de Open", "de Open"));
    EXPECT_THAT(hidden.Items().Lines(), ElementsAre("Open"));
    translator.ReleaseDictionary();
    EXPECT_THAT(list.Items().Lines(), ElementsAre("Shut", "&Close", "", "Open", "Open"));
}

TEST_F(TranslatorWalk, AFailedLookupLosesNoNativeText) {
    translator.Targets.Add({"", "Lines"});
    auto& memo = form.Add<TMemo>({"Memo", "Open\r\nUnknown\r\nSave", {}});
    translator.Translate();

    dictionary.MissingTranslation = qomtRaiseException;
    EXPECT_THROW(dictionary.SetLanguage(kJapanese), EQoLingo);
    // The lookup fails at the second line, which leaves the memo in two languages: the first line
    // is Japanese already, the third still German. Releasing must restore both.
    EXPECT_THAT(memo.Lines().Lines(), ElementsAre("ja Open", "Unknown", "de Save"));
    translator.ReleaseDictionary();
    EXPECT_THAT(memo.Lines().Lines(), ElementsAre("Open", "Unknown", "Save"));
}

TEST_F(TranslatorWalk, BothModesLookUpInTheContextAndABatchIsAskedForOnce) {
    dictionary.AddInContext("Form1", "", {"Main", "Hauptfenster"});
    dictionary.AddInContext("Form1", "Memo", {"Open", "Offen"});
    dictionary.MissingTranslation = qomtTagNative;
    translator.Targets.Add({"TMemo", "Text"});
    translator.Options.Exclude(qotoTranslateSystemMenu);
    auto& memo = form.Add<TMemo>({"Memo", "Open\r\n\r\n", {}});
    auto& missing = form.Add<TLabel>({"Missing", "\xC4pfel", {}});

    for (const TQoTranslationMode mode : {qotmMultiple, qotmMultiple, qotmSingle}) {
        dictionary.Mode = mode;
        translator.Translate();
        EXPECT_EQ(form.Caption(), "Hauptfenster");
        // The memo has its own entry in the context, while the label with the same text falls back
        // on the general one. The line breaks at the end take no part in the lookup.
        EXPECT_EQ(memo.Text(), "Offen");
        EXPECT_EQ(label.Caption(), "de Open");
        EXPECT_EQ(missing.Caption(), mode == qotmSingle ? "@\xC4pfel@" : "\xC4pfel");
    }

    // Two passes ran in batch mode and each asked once; the single mode adds no batch. The
    // assertion also guards the call of back() below.
    ASSERT_EQ(dictionary.Batches.size(), 2U);
    std::vector<std::string> asked;
    for (const TQoTranslation& row : dictionary.Batches.back()) {
        asked.push_back(row.Native + "/" + row.Form + "/" + row.Component);
    }
    EXPECT_THAT(asked, ElementsAre("Main/Form1/", "Open/Form1/Label1", "Open/Form1/Memo", "\xC4pfel/Form1/Missing"));
}

TEST_F(TranslatorWalk, RestrictionsNarrowAPass) {
    auto& owned = label.Create<Calendar>();
    const auto captionsWith = [&](TQoRestrictions given) {
        // The handler stays with the translator after this call returns, so the restrictions are
        // captured by value.
        translator.OnRestrictComponent = [&, given](auto&, TComponent& component, TQoRestrictions& restrictions) {
            if (&component == &label) {
                restrictions = given;
            }
        };
        translator.Translate();
        const std::string captions = label.Caption() + "," + owned.Caption + "," + form.Caption();
        translator.ReleaseDictionary();
        return captions;
    };
    EXPECT_EQ(captionsWith({qorBuildInTranslation}), "Open,Open,de Main");
    // A restriction normally extends to what the component owns, so the calendar stayed native
    // above. With qorThisComponentOnly it ends at the label.
    EXPECT_EQ(captionsWith({qorBuildInTranslation, qorThisComponentOnly}), "Open,de Open,de Main");

    translator.OnRestrictObject = [&](auto&, TObject& object, bool& translate) { translate = &object != &form; };
    translator.OnRestrictProperty = [&](auto&, TObject& object, std::string_view name, bool& translate) {
        translate = &object != &owned || name != "Caption";
    };
    // Refusing the form as an object keeps its own caption native but does not stop the walk to
    // its label.
    EXPECT_EQ(captionsWith({}), "de Open,Open,Main");
}

TEST_F(TranslatorWalk, FollowsReferencesButNotOtherFormsAndSetsLocales) {
    auto& calendar = form.Create<Calendar>();
    Calendar outside;
    // The form does not own this calendar, so only the reference leads to it. The reference back
    // closes a circle, in which the walk must still come to an end.
    calendar.Partner = &outside;
    outside.Partner = &calendar;
    auto& child = form.Create<TForm>();
    child.SetCaption("Open");

    translator.Translate();
    EXPECT_EQ(outside.Caption, "de Open");
    EXPECT_EQ(child.Caption(), "Open");
    EXPECT_EQ(calendar.Locale, -1);

    dictionary.SetLanguage(kHebrew);
    EXPECT_EQ(calendar.Locale, 0x040D) << "a change of direction sets it without the option";
    dictionary.SetLanguage(kArabic);
    // Hebrew and Arabic share a direction, so without the option the locale stays at Hebrew's
    // value.
    EXPECT_EQ(calendar.Locale, 0x040D);
    translator.Options.Include(qotoUpdateLocaleProperty);
    translator.Translate();
    EXPECT_EQ(calendar.Locale, 0x0401);
}

TEST_F(TranslatorWalk, TheSystemMenuIsTranslatedFromItsEnglishTexts) {
    const HWND window = form.Handle();
    const HMENU menu = ::GetSystemMenu(window, FALSE);
    ::ModifyMenuA(menu, SC_CLOSE, MF_BYCOMMAND, SC_CLOSE, "&Fermer\tAlt+F4");
    ::AppendMenuA(menu, MF_STRING, 16, "Open");
    dictionary.Add({"&Move", std::string(300, 'm')});

    translator.Translate();
    // The French text is ignored: the lookup uses the command's English text, and the shortcut
    // after the tab is kept.
    EXPECT_EQ(SystemMenuText(window, SC_CLOSE), "de &Close\tAlt+F4");
    EXPECT_EQ(SystemMenuText(window, SC_MOVE), std::string(255, 'm'));

    dictionary.Mode = qotmMultiple;
    dictionary.SetLanguage(kJapanese);
    EXPECT_EQ(SystemMenuText(window, SC_CLOSE), "ja &Close\tAlt+F4");
    // The added entry has no Japanese text, so the English one returns in place of the long German
    // one.
    EXPECT_EQ(SystemMenuText(window, SC_MOVE), "&Move");
    // The dictionary knows this word, but the item was appended by the program and is left alone.
    EXPECT_EQ(SystemMenuText(window, 16), "Open");
    EXPECT_THAT(dictionary.Batches.back(), testing::Contains(testing::Field(&TQoTranslation::Native, "Mi&nimize")));
}

}  // namespace
}  // namespace lingotrove::test
