/*
 * Opens the real colour and font dialogs and lets a scripted user act in them, then checks the
 * translated texts and the properties that come back. Confirming and Cancelling take the script
 * and return an object that is kept in scope around Execute. Inside the script the dialog is open;
 * after Execute the component holds the result.
 */
#include "dialogs/common/color_dialog.h"
#include "dialogs/common/font_dialog.h"
#include "dialogs/common/german_dialogs.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using ColorDialog = GermanDialogs;
using FontDialog = GermanDialogs;

constexpr int kRedBox = 706;
constexpr int kFaceList = cmb1;
constexpr int kSizeList = cmb3;
constexpr int kColorList = cmb4;

TEST_F(ColorDialog, IsTranslatedAndGivesTheColourAndAllCustomColours) {
    TQoColorDialog dialog;
    // The full dialog is needed for the red box that the script types into, and the help option
    // for the button 1038.
    dialog.Options = {cdFullOpen, cdShowHelp};
    dialog.Color = RGB(1, 2, 3);
    dialog.CustomColors.SetValue("ColorB", "ff");
    const auto user = Confirming([](HWND shown) {
        ExpectTexts(shown, "color", L"Farbe",
                    {{712, L"Farben hin&zufügen"},
                     {719, L"Farben &definieren >>"},
                     {723, L"&Ton:"},
                     {724, L"&Sätt.:"},
                     {725, L"H&ell.:"},
                     {726, L"&Rot:"},
                     {727, L"&Grün:"},
                     {728, L"&Blau:"},
                     {1038, L"&Hilfe"}});
        TypeInto(shown, kRedBox, "200");
    });
    ASSERT_TRUE(dialog.Execute());
    // Only red was typed; green and blue keep the values they were given.
    EXPECT_EQ(dialog.Color, RGB(200, 2, 3));
    // One custom colour was set, but all sixteen come back, ColorA to ColorP. "ff" returns padded
    // to six digits, and one never set reads "FFFFFFFF".
    EXPECT_EQ(dialog.CustomColors.Count(), 16);
    EXPECT_EQ(dialog.CustomColors.Value("ColorB"), "0000FF");
    EXPECT_EQ(dialog.CustomColors.Value("ColorP"), "FFFFFFFF");

    // The texts are read as hexadecimal, so the G makes the conversion fail, and the exception
    // reaches the caller of Execute.
    dialog.CustomColors.SetValue("ColorC", "12G");
    EXPECT_RAISES(dialog.Execute(), EConvertError, "'$12G' is not a valid integer value");
}

TEST_F(ColorDialog, NamesTheFirstTwoLabelsWithoutAnIdentifierOnEveryPass) {
    const auto user = Cancelling([](HWND shown) {
        // Not every system's template has such labels.
        for (int count = 0; count < 3; ++count) {
            ::CreateWindowA("Static", "Other", WS_CHILD | WS_VISIBLE, 0, 0, 9, 9, shown, reinterpret_cast<HMENU>(-1),
                            nullptr, nullptr);
        }
        // Two passes, because the labels are told apart by counting: a count carried over from the
        // first pass would go wrong in the second.
        Reactivate(shown);
        Reactivate(shown);
        std::vector<std::string> texts = TextsOf(shown);
        // Labels from the system's template may come earlier, so only the three added above are
        // compared.
        texts.erase(texts.begin(), texts.end() - 3);
        EXPECT_THAT(texts, testing::ElementsAre("Grund&farben:", "E&igene Farben:", "Other"));
    });
    TQoColorDialog().Execute();
}

TEST_F(FontDialog, IsTranslatedAndLeavesColourAndCharacterSetUnlessTheUserChangesThem) {
    TQoFontDialog dialog;
    dialog.Font.SetName("DejaVu Sans");
    dialog.Font.SetSize(10);
    dialog.Font.SetStyle({fsBold});
    {
        // The block ends this scripted user before the second run installs its own.
        const auto user = Confirming([](HWND shown) {
            ExpectTexts(shown, "font", L"Schriftart",
                        {{1040, L"&Durchgestrichen"},
                         {1041, L"&Unterstrichen"},
                         {1072, L"Effekte"},
                         {1073, L"Beispiel"},
                         {1088, L"Schrift&art:"},
                         {1089, L"&Schnitt:"},
                         {1090, L"&Grad:"},
                         {1091, L"&Farbe:"},
                         {1094, L"Sk&ript:"}});
            Pick(shown, kSizeList, "24");
            Click(shown, chx2);
        });
        ASSERT_TRUE(dialog.Execute());
    }
    // 24 points at 96 dots per inch are 24 * 96 / 72 = 32 pixels, negative because it is a
    // character height. Underline joins the bold that was set before, while character set and
    // colour are as they were.
    EXPECT_EQ(dialog.Font.Data(), (FontData{"DejaVu Sans", -32, DEFAULT_CHARSET, clWindowText, {fsBold, fsUnderline}}));

    const auto user = Confirming([](HWND shown) {
        Pick(shown, kFaceList, "DejaVu Serif");
        Pick(shown, kColorList, "Blue");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font.Name(), "DejaVu Serif");
    EXPECT_EQ(dialog.Font.Color(), clBlue);
    // The user picked no script, but after choosing another face the character set is no longer
    // the default one.
    EXPECT_NE(dialog.Font.Charset(), DEFAULT_CHARSET);
}

// The handler throws a text made of the dialog's title and the component's font size. The reported
// "Schriftart 24" thus proves that the new size was stored before the handler ran.
TEST_F(FontDialog, AppliesTheFontBeforeItsHandlerAndReportsTheHandlersFailure) {
    TQoFontDialog dialog;
    dialog.Font.SetName("DejaVu Sans");
    dialog.OnApply = [&](TComponent&, HWND shown) {
        throw Exception(TextOf(shown) + ' ' + std::to_string(dialog.Font.Size()));
    };
    const auto user = Cancelling([](HWND shown) {
        Pick(shown, kSizeList, "24");
        Pick(shown, kColorList, "Blue");
        // The button is found by its caption, so it must already be translated.
        PressButton(shown, ToAnsi(L"Ü&bernehmen"));
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_THAT(reports, testing::ElementsAre("Schriftart 24"));
    // Cancelling does not take back what was applied.
    EXPECT_EQ(dialog.Font.Color(), clBlue);
}

}  // namespace
}  // namespace lingotrove::test
