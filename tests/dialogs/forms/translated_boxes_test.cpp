// The message and input boxes make room for their texts in every language.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "dialogs/forms/input_box.h"
#include "dialogs/forms/message_box.h"
#include "platform/base/text.h"
#include "platform/forms/screen.h"
#include "support/engine/memory_dictionary.h"
#include "support/gui.h"
#include "support/pictures.h"

namespace lingotrove::test {
namespace {

using Texts = std::span<const std::pair<const char*, const wchar_t*>>;

// KeepTheirSizesInEnglish counts on these being eleven buttons.
constexpr TMsgDlgButtons kEveryButton{mbYes,    mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                                      mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp};
// The tables below use this constant as a key, so a new wording still finds its row but needs new
// translations there.
constexpr char kCaption[] = "New customer";
constexpr char kPrompt[] = "Please enter the name of the new customer:";

// Pairs of a native text and its translation. The translations are wide, so they depend on no code
// page until ExpectRoomIn converts them to that of the process.
constexpr std::pair<const char*, const wchar_t*> kGermanTexts[] = {
    {kCaption, L"Neuer Kunde"},
    {kPrompt, L"Bitte geben Sie den Namen des neuen Kunden ein:"},
    {"OK", L"OK"},
    {"Cancel", L"Abbrechen"},
    {"&Yes", L"&Ja"},
    {"&No", L"&Nein"},
    {"&Abort", L"Ab&brechen"},
    {"&Retry", L"&Wiederholen"},
    {"&Ignore", L"&Ignorieren"},
    {"&All", L"&Alle"},
    {"N&o to All", L"N&ein, keinem"},
    {"Y&es to All", L"J&a, allen"},
    {"&Help", L"&Hilfe"},
};

constexpr std::pair<const char*, const wchar_t*> kRussianTexts[] = {
    {kCaption, L"Новый покупатель"},
    {kPrompt, L"Пожалуйста, введите имя нового покупателя:"},
    {"OK", L"ОК"},
    {"Cancel", L"Отмена"},
    {"&Yes", L"&Да"},
    {"&No", L"&Нет"},
    {"&Abort", L"&Прервать"},
    {"&Retry", L"П&овторить"},
    {"&Ignore", L"П&ропустить"},
    {"&All", L"&Все"},
    {"N&o to All", L"Н&ет для всех"},
    {"Y&es to All", L"Д&а для всех"},
    {"&Help", L"&Справка"},
};

// Where a caption has an access key, the Latin letter follows in brackets, as is usual in
// Japanese; the brackets add to the width that the button needs.
constexpr std::pair<const char*, const wchar_t*> kJapaneseTexts[] = {
    {kCaption, L"新しい顧客"},
    {kPrompt, L"新しい顧客の名前を入力してください。お名前はフルネームでご入力ください:"},
    {"OK", L"OK"},
    {"Cancel", L"キャンセル"},
    {"&Yes", L"はい(&Y)"},
    {"&No", L"いいえ(&N)"},
    {"&Abort", L"中止(&A)"},
    {"&Retry", L"再試行(&R)"},
    {"&Ignore", L"無視(&I)"},
    {"&All", L"すべて(&A)"},
    {"N&o to All", L"すべていいえ(&O)"},
    {"Y&es to All", L"すべてはい(&E)"},
    {"&Help", L"ヘルプ(&H)"},
};

/// The room that a text takes in a window's own font, as the window draws it.
SIZE ExtentIn(HWND window, const std::string& text) {
    // A fresh context holds the system font, so the window's own font has to be selected before
    // measuring, and the old one put back before the context is released.
    const HDC context = ::GetDC(window);
    const HGDIOBJ font = ::SelectObject(context, reinterpret_cast<HGDIOBJ>(::SendMessageA(window, WM_GETFONT, 0, 0)));
    // DT_CALCRECT draws nothing and stretches this rectangle from its corner at 0, 0, so its right
    // and bottom become the width and height. The ampersand of a caption such as "&Yes" does not
    // count.
    RECT bounds{};
    ::DrawTextA(context, text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(context, font);
    ::ReleaseDC(window, context);
    return {bounds.right, bounds.bottom};
}

std::vector<HWND> ButtonsOf(HWND box) {
    std::vector<HWND> buttons;
    for (HWND child : ChildrenOf(box)) {
        if (ClassOf(child) == "Button") {
            buttons.push_back(child);
        }
    }
    return buttons;
}

int WidthOf(HWND window) {
    const RECT bounds = BoundsOf(window);
    return bounds.right - bounds.left;
}

// What ShowButtons saw: `Box` is measured against the screen, `Buttons` against the client area of
// the box.
struct Shown {
    RECT Box;
    std::vector<RECT> Buttons;
};

/// Every button is as wide as the others, has room for its caption and lies inside the box, and the box inside the
/// screen; a row that the screen cannot hold goes on in another.
Shown ShowButtons(const std::string& picture, TMsgDlgButtons buttons, TQoDictionary* dictionary) {
    Shown shown;
    const OnNextWindow user([&](HWND box) {
        SavePicture(box, picture);
        RECT client{};
        ::GetClientRect(box, &client);
        shown.Box = BoundsOf(box);
        EXPECT_GE(shown.Box.left, 0);
        EXPECT_LE(shown.Box.right, Screen().Width());
        for (HWND button : ButtonsOf(box)) {
            const RECT bounds = BoundsOf(button);
            // A button is compared with those before it and added afterwards, so each pair is
            // checked once and no button meets itself. Buttons that only touch pass: one that ends
            // at 80 and one that starts at 80 share no pixel.
            for (const RECT& other : shown.Buttons) {
                RECT both{};
                EXPECT_FALSE(::IntersectRect(&both, &bounds, &other)) << TextOf(button);
            }
            shown.Buttons.push_back(bounds);
            EXPECT_EQ(WidthOf(button), WidthOf(ButtonsOf(box).front())) << TextOf(button);
            // Strictly less, so at least one pixel of the button is left beside its caption.
            EXPECT_LT(ExtentIn(button, TextOf(button)).cx, WidthOf(button)) << TextOf(button);
            EXPECT_GE(bounds.left, 0) << TextOf(button);
            EXPECT_LE(bounds.right, client.right) << TextOf(button);
            EXPECT_LE(bounds.bottom, client.bottom) << TextOf(button);
        }
        PressKey(VK_ESCAPE);
    });
    QoMessageBox("Save the order?", kCaption, mtConfirmation, buttons, 0, dictionary);
    return shown;
}

/// The prompt shows whole inside the box and above the edit, and the box inside the screen.
RECT ShowInputBox(const std::string& picture, TQoDictionary* dictionary) {
    RECT box{};
    const OnNextWindow user([&](HWND shown) {
        SavePicture(shown, picture);
        box = BoundsOf(shown);
        RECT client{};
        ::GetClientRect(shown, &client);
        const HWND label = FindChildOfClass(shown, "Static");
        const HWND edit = FindChildOfClass(shown, "Edit");
        const RECT prompt = BoundsOf(label);
        const SIZE line = ExtentIn(label, TextOf(label));
        // The left edge of the prompt is the margin, and the right side must keep the same: with a
        // client area 300 wide and a prompt that starts at 8, the prompt may reach 292.
        EXPECT_LE(prompt.right, client.right - prompt.left) << TextOf(label);
        // A wrapped prompt needs at least the area of its single line. A text of 600 by 16 in a
        // label 300 wide takes two lines, and 300 * 32 is just the 9600 of 600 * 16. Gaps at the
        // ends of lines only add to this, so it is a lower bound.
        EXPECT_GE((prompt.right - prompt.left) * (prompt.bottom - prompt.top), line.cx * line.cy) << TextOf(label);
        EXPECT_LE(prompt.bottom, BoundsOf(edit).top);
        EXPECT_EQ(BoundsOf(edit).right, client.right - prompt.left);
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, Screen().Width());
        PressKey(VK_ESCAPE);
    });
    // Escape gives back the value that was passed in.
    EXPECT_EQ(QoInputBox(kCaption, kPrompt, "Smith", dictionary), "Smith");
    return box;
}

// Fills a dictionary with one table, opens it in the translated language, and shows both kinds of
// box with it. Most checks are made inside ShowButtons and ShowInputBox while the boxes are open.
void ExpectRoomIn(int primary, Texts texts, const std::string& language) {
    MemoryDictionary dictionary({primary});
    for (const auto& [native, translation] : texts) {
        dictionary.Add({native, ToAnsi(translation)});
    }
    // Language 1 is the second text of each entry, the translation; language 0 would show the
    // native texts.
    dictionary.OpenIn(1);
    ShowButtons("message_box_" + language, kEveryButton, &dictionary);
    const Shown some =
        ShowButtons("message_box_some_" + language, {mbYes, mbNo, mbNoToAll, mbYesToAll, mbCancel}, &dictionary);
    // ShowButtons would accept a box as wide as the screen; five buttons must leave it narrower.
    EXPECT_LT(some.Box.right - some.Box.left, Screen().Width());
    ShowInputBox("input_box_" + language, &dictionary);
}

TEST(TranslatedBoxes, KeepTheirSizesInEnglish) {
    const Shown every = ShowButtons("message_box_en", kEveryButton, nullptr);
    Shown one;
    const OnNextWindow user([&](HWND box) {
        one.Box = BoundsOf(box);
        one.Buttons.push_back(BoundsOf(ButtonsOf(box).front()));
        PressKey(VK_ESCAPE);
    });
    QoMessageBox("Save the order?", kCaption, mtConfirmation, {mbOK}, 0, nullptr);
    ASSERT_EQ(every.Buttons.size(), 11U);
    // The English captions all fit the usual button width, so a button is no wider among eleven
    // than when OK stands alone.
    EXPECT_EQ(every.Buttons[0].right - every.Buttons[0].left, one.Buttons[0].right - one.Buttons[0].left);

    ShowInputBox("input_box_en", nullptr);
    std::vector<SIZE> sizes;
    // Both prompts fit the usual box, so the longer one must not make it grow.
    for (const char* prompt : {"Name:", "The name of the customer:"}) {
        const OnNextWindow briefUser([&](HWND box) {
            const RECT bounds = BoundsOf(box);
            sizes.push_back({bounds.right - bounds.left, bounds.bottom - bounds.top});
            PressKey(VK_ESCAPE);
        });
        QoInputBox(kCaption, prompt, "", nullptr);
    }
    // The comparison below reads two elements, so the test has to stop here if a box did not
    // appear.
    ASSERT_EQ(sizes.size(), 2U);
    // SIZE has no comparison of its own, hence the tuples.
    EXPECT_EQ(std::tuple(sizes[0].cx, sizes[0].cy), std::tuple(sizes[1].cx, sizes[1].cy));
}

TEST(TranslatedBoxes, MakeRoomForTheirTextsInGerman) {
    ExpectRoomIn(LANG_GERMAN, kGermanTexts, "de");
}

// The texts go through the process's ANSI code page, which must have Cyrillic letters, or ToAnsi
// would lose them before a box is shown. The Japanese test has the same need for its script.
TEST(TranslatedBoxesCp1251, MakeRoomForTheirTextsInRussian) {
    ExpectRoomIn(LANG_RUSSIAN, kRussianTexts, "ru");
}

TEST(TranslatedBoxesCp932, MakeRoomForTheirTextsInJapanese) {
    ExpectRoomIn(LANG_JAPANESE, kJapaneseTexts, "ja");
}

TEST(TranslatedBoxes, WrapAPromptThatTheScreenCannotHold) {
    // The two runs of 100 letters offer no space to break at, so the wrapping has to cope with
    // very long words as well as with a long text.
    const std::string prompt = "Please enter " + std::string(100, 'x') + " the name of the new customer, " +
                               "as it stands on the contract that " + std::string(100, 'y') + " signed:";
    const OnNextWindow user([&](HWND box) {
        SavePicture(box, "input_box_wrapped");
        const RECT bounds = BoundsOf(box);
        // The box grows with its prompt until it is as wide as the screen, and from there on the
        // prompt gains lines instead.
        EXPECT_EQ(bounds.right - bounds.left, Screen().Width());
        const HWND label = FindChildOfClass(box, "Static");
        const RECT shown = BoundsOf(label);
        // The height of "x" is that of one line: with lines of 16 pixels, the label must be at
        // least 32 high.
        EXPECT_GE(shown.bottom - shown.top, 2 * ExtentIn(label, "x").cy);
        EXPECT_LE(shown.bottom, BoundsOf(FindChildOfClass(box, "Edit")).top);
        PressKey(VK_ESCAPE);
    });
    QoInputBox(kCaption, prompt, "", nullptr);
}

}  // namespace
}  // namespace lingotrove::test
