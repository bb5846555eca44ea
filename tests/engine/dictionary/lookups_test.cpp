/*
 * Checks what an open dictionary answers when a text has a row, an empty row or no row, and how a
 * context narrows the search. It also checks that texts are compared by the rules of the language
 * and not by their bytes. The last test translates real windows and measures them, taking the
 * width of a static control as the yardstick for the buttons.
 */
#include <array>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/base/handles.h"
#include "support/engine/memory_dictionary.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

TEST(Lookups, ThePolicyDecidesForAnEmptyOrMissingTranslation) {
    MemoryDictionary dictionary({LANG_GERMAN}, {{"Yes", "Ja"}, {"Cancel", ""}});
    dictionary.OpenIn(1);
    // The last column is for an empty text looked up with a context. There the tagging policy
    // gives "@@", while the plain lookup of an empty text stays empty under all three policies.
    for (const auto& [policy, empty, missing, nothing] : {std::tuple{qomtUseNative, "Cancel", "No", ""},
                                                          {qomtUseNull, "", "", ""},
                                                          {qomtTagNative, "@Cancel@", "@No@", "@@"}}) {
        dictionary.MissingTranslation = policy;
        EXPECT_EQ(dictionary.Translate("Yes"), "Ja");
        EXPECT_EQ(dictionary.Translate("Cancel"), empty);
        EXPECT_EQ(dictionary.Translate("No"), missing);
        EXPECT_EQ(dictionary.Translate(""), "");
        EXPECT_EQ(dictionary.TranslateContext("", "Main", "OK"), nothing);
    }

    dictionary.MissingTranslation = qomtRaiseException;
    // The two errors differ: "Cancel" has a row without a translation, "No" has no row at all.
    // DoesTranslationExist asks for the row only, so it is true for "Cancel".
    EXPECT_RAISES(dictionary.Translate("Cancel"), EQoLingo, R"(Translation for the word "Cancel" is missing)");
    EXPECT_RAISES(dictionary.Translate("No"), EQoLingo,
                  R"(Dictionary does not contain a translation for the word "No")");
    EXPECT_TRUE(dictionary.DoesTranslationExist("Cancel"));
    EXPECT_FALSE(dictionary.DoesTranslationExist("No"));
    // Passing no dictionary gives the native text back, though the one open here would raise for
    // it.
    EXPECT_EQ(QoTranslate(nullptr, "No"), "No");
}

TEST(Lookups, AContextFallsBackOnThePlainRowAndCountsOnlyWithContextColumns) {
    MemoryDictionary dictionary({LANG_GERMAN}, {{"Open", "Offen"}});
    dictionary.AddInContext("Main", "Menu", {"Open", "Oeffnen"});
    dictionary.OpenIn(1);
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Menu"), "Oeffnen");
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Label"), "Offen");
    // The existence check does not fall back on the plain row, unlike the lookup before it.
    EXPECT_FALSE(dictionary.DoesContextTranslationExist("Open", "Main", "Label"));

    dictionary.ContextType = {};
    EXPECT_EQ(dictionary.TranslateContext("Open", "Main", "Menu"), "Offen");
}

TEST(Lookups, TextsAreComparedAsTheLanguageSortsThem) {
    MemoryDictionary dictionary;
    dictionary.OpenIn(2);
    // In code page 1252 these bytes are a small and a capital a with umlaut. By byte value 0xE4
    // would come after "b" (0x62), and "A" (0x41) before "a" (0x61), so both results show that the
    // order is a linguistic one.
    EXPECT_EQ(dictionary.CompareStr("\xE4", "b"), -1);
    EXPECT_EQ(dictionary.CompareStr("A", "a"), 1);
    EXPECT_EQ(dictionary.CompareText("\xC4", "\xE4"), 0);
    EXPECT_EQ(dictionary.CompareText({}, "a"), -1);
}

TEST(Lookups, AWindowIsTranslatedAndOnlyEverWidened) {
    MemoryDictionary dictionary({LANG_GERMAN}, {{"Wrap", "Automatischer Zeilenumbruch"}});
    dictionary.OpenIn(1);
    const auto translatedWidth = [&](const char* windowClass, DWORD style, int width, bool resize) {
        // A popup without a parent is placed in screen coordinates, so its position can be
        // compared directly with what GetWindowRect gives.
        const UniqueWindow window(::CreateWindowExA(0, windowClass, "Wrap", WS_POPUP | style, 5, 6, width, 17, nullptr,
                                                    nullptr, nullptr, nullptr));
        dictionary.TranslateWindow(window.get(), "", resize);

        std::array<char, 64> text{};
        ::GetWindowTextA(window.get(), text.data(), text.size());
        EXPECT_STREQ(text.data(), "Automatischer Zeilenumbruch");
        RECT bounds{};
        ::GetWindowRect(window.get(), &bounds);
        // Only the right edge may move: the bottom stays at 6 + 17 = 23, and the left edge stays
        // even for right-aligned text.
        EXPECT_EQ(std::tie(bounds.left, bounds.top, bounds.bottom), std::tuple(5, 6, 23));
        return bounds.right - bounds.left;
    };

    const int textWidth = translatedWidth("Static", SS_RIGHT, 10, true);
    EXPECT_GT(textWidth, 80);
    // Told by the button's type, whatever other bits its style has.
    const std::pair<DWORD, int> buttons[]{
        {BS_PUSHBUTTON, 0},
        {BS_DEFPUSHBUTTON, 0},
        {BS_CHECKBOX, 20},
        {BS_AUTOCHECKBOX, 20},
        {BS_RADIOBUTTON, 20},
        {BS_3STATE, 20},
        {BS_AUTO3STATE, 20},
        {BS_GROUPBOX, 0},
        {BS_AUTORADIOBUTTON, 20},
        {BS_OWNERDRAW, 0},
        {BS_AUTORADIOBUTTON | BS_LEFTTEXT | BS_TOP, 20},
        {BS_DEFPUSHBUTTON | BS_MULTILINE, 0},
    };
    // Check boxes and radio buttons need 20 pixels more than the bare text for their mark.
    // Starting at 10 pixels forces each window to grow, so the result is the width that was worked
    // out.
    for (const auto& [style, mark] : buttons) {
        EXPECT_EQ(translatedWidth("Button", style, 10, true), textWidth + mark) << std::hex << style;
    }
    // A window that is already wide enough is not shrunk, and without the resize flag the text
    // changes but the width does not.
    EXPECT_EQ(translatedWidth("Button", BS_AUTOCHECKBOX, 500, true), 500);
    EXPECT_EQ(translatedWidth("Button", BS_AUTOCHECKBOX, 10, false), 10);
}

}  // namespace
}  // namespace lingotrove::test
