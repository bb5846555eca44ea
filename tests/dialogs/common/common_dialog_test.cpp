/*
 * Checks what the translated common dialogs share, mostly on the colour dialog: the choice of
 * dictionary, repeated translation, failing handlers, nesting, position and help. The fixture
 * supplies a German dictionary as the default and collects reported errors in a list. Scripted
 * users act while a dialog is open, and the state is compared after it has closed.
 */
#include <cfenv>
#include <memory>

#include "dialogs/common/color_dialog.h"
#include "dialogs/common/font_dialog.h"
#include "dialogs/common/german_dialogs.h"
#include "dialogs/common/system_dialogs.h"
#include "platform/forms/form.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CommonDialog : public GermanDialogs {
protected:
    // Opens the fixture's dialog and cancels it at once, which makes the title a cheap sign of the
    // dictionary in use.
    std::string TitleShown() {
        std::string title;
        const auto user = Cancelling([&](HWND shown) { title = TextOf(shown); });
        dialog.Execute();
        return title;
    }

    TQoColorDialog dialog;
};

// Whole-number halves may be off by a pixel, which the callers' tolerance of 1 absorbs.
POINT MiddleOf(HWND window) {
    const RECT bounds = BoundsOf(window);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

TEST_F(CommonDialog, TakesTheNamedDictionaryOrElseTheDefaultOne) {
    auto other = std::make_unique<MemoryDictionary>(std::vector{LANG_FRENCH});
    other->Add({"Color", "Couleur"});
    other->OpenIn(1);

    // A name that matches no dictionary is no error: the property is null, but the dialog is still
    // translated by the default one.
    dialog.SetDictionaryName("Unknown");
    EXPECT_EQ(dialog.Dictionary(), nullptr);
    EXPECT_EQ(TitleShown(), "Farbe");

    dialog.SetDictionary(other.get());
    // Clearing the pointer leaves the name in place, and the name finds the same dictionary again.
    dialog.SetDictionary(nullptr);
    EXPECT_EQ(dialog.DictionaryName(), other->DictionaryName);
    EXPECT_EQ(TitleShown(), "Couleur");

    // Both dictionaries now bear one name, so only the pointer that is set next can lead to the
    // French one.
    other->DictionaryName = dictionary.DictionaryName;
    dialog.SetDictionary(other.get());
    EXPECT_EQ(TitleShown(), "Couleur");

    // The component must notice that its dictionary is destroyed and not keep the pointer.
    other.reset();
    EXPECT_EQ(TitleShown(), "Farbe");
}

TEST_F(CommonDialog, TranslatesAgainWhenActivatedButNotByAClickAndWidensItems) {
    const std::string longText(60, 'W');
    // Placed first so that it is met before any other row for "Cancel". The third text, for
    // Russian, is far too wide for the button.
    dictionary.Rows.insert(dictionary.Rows.begin(), {{"Cancel", "Abbrechen", longText}, {}, {}});
    const auto user = Cancelling([&](HWND shown) {
        const RECT before = BoundsOf(ItemOf(shown, IDCANCEL));
        // The change of language alone does not touch the open dialog; it takes an activation, and
        // one by a mouse click does not count.
        dictionary.SetLanguage(kRussian);
        Reactivate(shown, WA_CLICKACTIVE);
        EXPECT_EQ(ItemText(shown, IDCANCEL), "Abbrechen");
        Reactivate(shown);
        EXPECT_EQ(ItemText(shown, IDCANCEL), longText);
        // The right edge moves outwards, so the item grew to hold the longer text.
        EXPECT_GT(BoundsOf(ItemOf(shown, IDCANCEL)).right, before.right);
    });
    dialog.Execute();
}

TEST_F(CommonDialog, ReportsMissingTranslationsOnceAndTranslatesTheRest) {
    dictionary.MissingTranslation = qomtRaiseException;
    // Two texts are now untranslatable, yet the list below has a single report, for the title.
    std::erase_if(dictionary.Rows, [](const auto& row) { return row.texts[0] == "Color" || row.texts[0] == "OK"; });
    const auto user = Confirming([](HWND shown) {
        // A second pass fails on the same texts again and must not add another report.
        Reactivate(shown);
        EXPECT_EQ(ItemText(shown, IDCANCEL), "Abbrechen");
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_THAT(reports, ElementsAre(testing::HasSubstr("\"Color\"")));
}

// A handler's exception is reported and does not leave Execute. The second handler deletes the
// component while its own Execute is still running, so nothing after that event may use the
// component; the result is false although the user confirmed.
TEST_F(CommonDialog, OutlivesAHandlerThatFailsOrDestroysTheComponent) {
    auto doomed = std::make_unique<TQoColorDialog>();
    doomed->OnShow = [](auto&) { throw Exception("Not now"); };
    doomed->OnClose = [&](auto&) { doomed.reset(); };
    const auto user = Confirming();
    EXPECT_FALSE(doomed->Execute());
    EXPECT_EQ(doomed, nullptr);
    EXPECT_THAT(reports, ElementsAre("Not now"));
}

TEST_F(CommonDialog, KeepsItsTextsAndEventsApartFromThoseOfADialogOpenedWithinIt) {
    int closed = 0;
    dialog.OnClose = [&](auto&) { ++closed; };
    const auto user = Cancelling([&](HWND outer) {
        const auto innerUser = Cancelling([&](HWND inner) {
            // The outer dialog translates itself again while the inner one is open, and each must
            // keep its own title.
            Reactivate(outer);
            EXPECT_EQ(TextOf(outer), "Farbe");
            EXPECT_EQ(TextOf(inner), "Schriftart");
        });
        TQoFontDialog().Execute();
        // The inner dialog has closed by now, which must not raise the outer component's event.
        EXPECT_EQ(closed, 0);
    });
    dialog.Execute();
    EXPECT_EQ(closed, 1);
}

TEST_F(CommonDialog, IsCentredOverItsOwnerWhichItDisablesAndGivesTheHostItsRoundingBack) {
    TForm form;
    form.SetBounds({20, 30, 500, 500});
    form.Show();
    auto& owned = form.Create<TQoColorDialog>();
    // Runs the dialog once and expects its middle at the given point. The owner must be disabled
    // while the dialog is shown and enabled again afterwards.
    const auto expectAt = [&](POINT middle) {
        const auto user = Cancelling([&](HWND shown) {
            EXPECT_FALSE(::IsWindowEnabled(form.Handle()));
            EXPECT_NEAR(MiddleOf(shown).x, middle.x, 1);
            EXPECT_NEAR(MiddleOf(shown).y, middle.y, 1);
            // Stands for a dialog that alters the floating-point rounding of the thread; the mode
            // set before the first run must be back at the end.
            std::fesetround(FE_UPWARD);
        });
        owned.Execute();
        EXPECT_TRUE(::IsWindowEnabled(form.Handle()));
    };

    std::fesetround(FE_TOWARDZERO);
    expectAt(MiddleOf(form.Handle()));
    // With this position the middle of the screen counts, no longer that of the owner.
    owned.Positions = {qodpCenter};
    expectAt({Screen().Width() / 2, Screen().Height() / 2});
    EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
}

TEST_F(CommonDialog, ShowsItsHelpTopicIfItHasOne) {
    std::vector<int> topics;
    Application().OnHelp = [&](int context, std::string_view) { topics.push_back(context); };
    dialog.Options = {cdShowHelp};
    const auto user = Cancelling([&](HWND shown) {
        // No topic is set yet, so this click must call nothing. The second one does, which shows
        // that the context is read at each click and not on opening.
        Click(shown, pshHelp);
        dialog.HelpContext = 42;
        Click(shown, pshHelp);
    });
    dialog.Execute();
    EXPECT_THAT(topics, ElementsAre(42));
}

TEST_F(CommonDialog, WorksOnARecordWithoutAHookAndWithoutADictionary) {
    COLORREF palette[16]{};
    CHOOSECOLORA record{};
    record.lStructSize = sizeof record;
    // The API writes all sixteen custom colours through this pointer, so the array must have that
    // size and outlive the calls.
    record.lpCustColors = palette;
    // The type is spelled out because a null pointer and an address do not deduce one. Null means
    // untranslated here, even though a default dictionary exists.
    for (TQoDictionary* const given : std::initializer_list<TQoDictionary*>{nullptr, &dictionary}) {
        const auto user = Confirming([&](HWND shown) { EXPECT_EQ(TextOf(shown), given ? "Farbe" : "Color"); });
        EXPECT_TRUE(QoChooseColor(record, given, true, nullptr));
    }
    EXPECT_THAT(reports, IsEmpty());
}

}  // namespace
}  // namespace lingotrove::test
