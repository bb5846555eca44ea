/*
 * Opens real message and input boxes and reads them while they are up. A call that opens a box
 * returns once the box has closed, so a test first sets up an OnNextWindow whose handler looks at
 * the box, and the lines after the call judge what came of it. Texts for which the dictionary has
 * no entry appear between at signs, which tells a missing translation from a text that was never
 * looked up.
 */
#include "dialogs/forms/message_box.h"

#include <memory>

#include "dialogs/forms/in_german.h"
#include "dialogs/forms/input_box.h"
#include "platform/forms/application.h"

namespace lingotrove::test {
namespace {

using MessageBoxes = InGerman;
using InputBoxes = InGerman;

// With 45 characters against the 5 of "Save?", this is well over the four times as wide that the
// sizing test asks for.
constexpr char kLongTranslation[] = "Wollen Sie die Bestellung wirklich speichern?";

/// The room that a message gets in a box that `show` opens.
int WidthOfMessage(std::string_view shown, const std::function<void()>& show) {
    RECT bounds{};
    const OnNextWindow user([&](HWND window) {
        EXPECT_EQ(TextOf(window), "@Confirm@");
        EXPECT_THAT(TextsOf(window), ElementsAre(shown, "&Ja", "&Nein"));
        // The message is looked up by its exact text, so `shown` must be what the box displays,
        // translated or not.
        bounds = BoundsOf(FindChild(window, shown));
    });
    show();
    return bounds.right - bounds.left;
}

TEST_F(MessageBoxes, AreSizedForTheTextAndTheFontThatTheyShow) {
    dictionary.Add({"Save?", kLongTranslation});
    const auto translated = [&] { QoMessageBox("Save?", "", mtConfirmation, {mbYes, mbNo}, 0, &dictionary); };
    // QoMessageBoxEx leaves the message as given, while the buttons are still translated.
    const auto asGiven = [&] { QoMessageBoxEx("Save?", "", mtConfirmation, {mbYes, mbNo}, 0, &dictionary); };

    const int width = WidthOfMessage(kLongTranslation, translated);
    EXPECT_LT(4 * WidthOfMessage("Save?", asGiven), width);

    // The box opens a closed dictionary before it measures.
    dictionary.Close();
    dictionary.Languages[1].FontSize = 12;
    EXPECT_GT(WidthOfMessage(kLongTranslation, translated), width * 5 / 4);
    EXPECT_EQ(dictionary.GetTranslatorCount(), 0);
}

TEST_F(MessageBoxes, AreCentredInEachDirectionThatIsNotGiven) {
    RECT bounds{};
    const auto show = [&](int x, int y) {
        const OnNextWindow user([&](HWND window) {
            EXPECT_EQ(TextOf(window), "@" + Application().Title + "@");
            EXPECT_THAT(TextsOf(window), ElementsAre("@Done@", "OK"));
            bounds = BoundsOf(window);
        });
        QoShowMessagePos("Done", x, y, &dictionary);
    };
    show(10, -1);
    EXPECT_EQ(bounds.left, 10);
    // Both halves are rounded down on their own: a box 121 high on a screen of 768 starts at 384 -
    // 60 = 324, not at 647 / 2 = 323.
    EXPECT_EQ(bounds.top, Screen().Height() / 2 - (bounds.bottom - bounds.top) / 2);
    // Unlike -1, 0 is a position and is kept.
    show(-1, 0);
    EXPECT_EQ(bounds.left, Screen().Width() / 2 - (bounds.right - bounds.left) / 2);
    EXPECT_EQ(bounds.top, 0);
}

TEST_F(MessageBoxes, LeaveNothingBehindWhenATranslationFails) {
    dictionary.MissingTranslation = qomtRaiseException;
    EXPECT_THROW(QoShowMessage("Done", &dictionary), EQoLingo);
    EXPECT_EQ(dictionary.GetTranslatorCount(), 0);
    EXPECT_EQ(::GetActiveWindow(), nullptr);
}

TEST(MessageBoxesWithoutDictionary, OutliveItAndDoWithoutOne) {
    auto dictionary = std::make_unique<MemoryDictionary>();
    for (int round = 0; round < 2; ++round) {
        const OnNextWindow user([&](HWND window) {
            // The first round destroys the dictionary while its box is open; the second passes
            // null, and the reset does nothing.
            dictionary.reset();
            PressButton(window, "&Retry");
        });
        EXPECT_EQ(QoMessageBox("Again?", "", mtError, {mbAbort, mbRetry}, 0, dictionary.get()), mrRetry);
    }
}

TEST_F(InputBoxes, TranslateThePromptOnceAndTheValueNever) {
    dictionary.Add({"Name:", "Ihr Name:"});
    const OnNextWindow user([](HWND window) {
        EXPECT_EQ(TextOf(window), "@Order@");
        // The button's "Cancel" is translated, but the equal value in the edit is not. A prompt
        // translated twice would read "@Ihr Name:@".
        EXPECT_THAT(TextsOf(window), ElementsAre("Ihr Name:", "Cancel", "OK", "Abbrechen"));
        ::SendMessageA(::GetFocus(), WM_CHAR, 'x', 0);
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(QoInputBox("Order", "Name:", "Cancel", &dictionary), "Cancel");
}

TEST_F(InputBoxes, ReplaceTheValueWithAtMost255TypedCharacters) {
    const OnNextWindow user([](HWND) {
        ::SendMessageA(::GetFocus(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::string(254, 'x').c_str()));
        // With 254 characters in place, y is the 255th and is taken, and z is refused.
        for (const char typed : {'y', 'z'}) {
            ::SendMessageA(::GetFocus(), WM_CHAR, typed, 0);
        }
        PressKey(VK_RETURN);
    });
    std::string value = "old";
    EXPECT_TRUE(QoInputQuery("", "", value, &dictionary));
    EXPECT_EQ(value, std::string(254, 'x') + 'y');
}

}  // namespace
}  // namespace lingotrove::test
