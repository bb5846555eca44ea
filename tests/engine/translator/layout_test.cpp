/*
 * Checks how a translator mirrors, scales and changes the fonts of a form when the language
 * changes, and that it finds its way back to the design. The fixture adds one button to the shared
 * form, and most expected numbers follow from that button's bounds and the form's 400 pixels of
 * width. Switching the dictionary's language after Translate drives the translator, whose state
 * flags tell whether the form is mirrored or scaled at the moment. Handlers and modules let a test
 * restrict, count or replace single steps.
 */
#include "engine/translator/modules.h"
#include "platform/forms/button.h"
#include "platform/forms/edit.h"
#include "platform/forms/group_box.h"
#include "translated_form.h"

namespace lingotrove::test {
namespace {

class TranslatorLayout : public TranslatedForm {
protected:
    // The button is already in place when the form's handle is requested, because its initialiser
    // runs before this body.
    TranslatorLayout() { form.Handle(); }

    static bool ReadsRightToLeft(TWinControl& control) {
        // The comparison is with the whole mask, so a control that has only some of these bits
        // does not count.
        return (::GetWindowLongA(control.Handle(), GWL_EXSTYLE) & 0x7000) == 0x7000;
    }

    TButton& button = form.Add<TButton>({"Button1", "Save", {10, 40, 50, 25}});
};

/// Takes over the flipping of buttons.
template <int Left>
struct ButtonModule : TQoModule {
    // Returning true reports the control as handled, so the usual flip is skipped for it; other
    // classes get false and are flipped as usual. The template argument gives each variant its own
    // left, which shows afterwards which module did the work.
    bool FlipControl(TQoTranslator&, TControl& control, TQoBidirectionalState&) override {
        if (control.ClassName() == "TButton") {
            control.SetLeft(Left);
        }
        return control.ClassName() == "TButton";
    }
};

TEST_F(TranslatorLayout, FlippedControlsFollowAResizedParentAndDestroyedOnesAreLeftAlone) {
    auto& other = form.Add<TButton>({"Button2", "", {20, 70, 50, 25}});
    translator.Translate();
    dictionary.SetLanguage(kHebrew);
    EXPECT_EQ(button.Left(), 340);
    EXPECT_EQ(translator.ReadingOrder(), qoroRightToLeft);
    EXPECT_TRUE(translator.State().Has(qotsMirrored));

    // Resizing alone moves nothing here. UpdateControl places just the given button, at 500 - 10 -
    // 50 = 440, while the other one keeps 400 - 20 - 50 = 330 until UpdateControls brings it to
    // 430. By then the first button is destroyed and must be passed over.
    form.SetClientSize(500, 300);
    translator.UpdateControl(button);
    EXPECT_EQ(button.Left(), 440);
    EXPECT_EQ(other.Left(), 330);
    form.Destroy(button);
    translator.UpdateControls();
    EXPECT_EQ(other.Left(), 430);
}

TEST_F(TranslatorLayout, ARestrictedControlChangesOnceAndGetsItsOwnStylesBack) {
    auto& amount = form.Add<TEdit>({"Amount", "", {10, 70, 50, 21}});
    // The edit is right-aligned by design, so a return to German must not take ES_RIGHT away
    // together with what the translator added.
    amount.ChangeStyle(GWL_STYLE, ES_RIGHT, ES_RIGHT);
    // The two restrictions are independent of each other: the label keeps its place but still
    // changes its alignment, and the button is flipped but keeps its reading order.
    translator.OnRestrictComponent = [&](auto&, TComponent& component, TQoRestrictions& restrictions) {
        restrictions.Assign(qorFlip, &component == &label);
        restrictions.Assign(qorReadingOrder, &component == &button);
    };
    translator.Translate();

    for (const TestLanguage language : {kHebrew, kArabic}) {
        dictionary.SetLanguage(language);
        EXPECT_EQ(label.Left(), 10);
        EXPECT_EQ(label.Alignment(), taRightJustify);
        EXPECT_EQ(button.Left(), 340);
        EXPECT_FALSE(ReadsRightToLeft(button));
        EXPECT_TRUE(ReadsRightToLeft(amount));
    }
    dictionary.SetLanguage(kGerman);
    EXPECT_EQ(label.Alignment(), taLeftJustify);
    EXPECT_FALSE(ReadsRightToLeft(amount));
    EXPECT_TRUE(::GetWindowLongA(amount.Handle(), GWL_STYLE) & ES_RIGHT);
}

TEST_F(TranslatorLayout, AFormDesignedRightToLeftIsMirroredForOtherLanguages) {
    translator.NativeLayout = qoroRightToLeft;
    translator.MultiByteScale = 150;
    label.SetAlignment(taRightJustify);
    button.ChangeStyle(GWL_EXSTYLE, 0x7000, 0x7000);
    dictionary.SetLanguage(kHebrew);
    translator.Translate();

    // With a right-to-left design, Hebrew and Arabic show the form as designed and the others
    // mirror it. German gives 400 - 10 - 50 = 340. Japanese is scaled by 150 per cent as well, so
    // the form is 600 wide, the button has a left of 15 and a width of 75, and 600 - 15 - 75 =
    // 510.
    const struct {
        TestLanguage language;
        int left;
    } passes[] = {{kArabic, 10}, {kGerman, 340}, {kNative, 340}, {kJapanese, 510}, {kHebrew, 10}, {kArabic, 10}};
    for (const auto& [language, left] : passes) {
        SCOPED_TRACE(language);
        dictionary.SetLanguage(language);
        const bool mirrored = left != 10;
        EXPECT_EQ(button.Left(), left);
        EXPECT_EQ(translator.State().Has(qotsMirrored), mirrored);
        EXPECT_EQ(label.Alignment(), mirrored ? taLeftJustify : taRightJustify);
        EXPECT_EQ(ReadsRightToLeft(button), !mirrored);
    }
}

TEST_F(TranslatorLayout, TheFirstModuleThatProcessesAControlReplacesTheFlip) {
    Modules().Add(std::make_unique<ButtonModule<1>>());
    Modules().Add(std::make_unique<ButtonModule<2>>());
    std::unique_ptr<TQoModule> twin = std::make_unique<ButtonModule<1>>();
    Modules().Add(std::move(twin));
    EXPECT_EQ(Modules().Count(), 3);

    dictionary.SetLanguage(kHebrew);
    translator.Translate();
    // The first module claims the button, so the 2 of the second never appears. No module claims
    // the label, which gets the usual flip: 400 - 10 - its width.
    EXPECT_EQ(button.Left(), 1);
    EXPECT_EQ(label.Left(), 390 - label.Width());
}

TEST_F(TranslatorLayout, MultiByteLanguagesScaleTheFormAndItsFontOnce) {
    int scalings = 0;
    translator.OnScale = [&](auto&, auto&) { ++scalings; };
    translator.MultiByteScale = 120;
    translator.Translate();

    for (const TestLanguage language : {kJapanese, kChinese}) {
        dictionary.SetLanguage(language);
        // The second language finds the form scaled already and must not scale it again: 10, 40,
        // 50, 25 becomes 12, 48, 60, 30 just once, and a font height of 11 becomes 13.2, rounded
        // to 13.
        EXPECT_EQ(button.Bounds(), (TBounds{12, 48, 60, 30}));
        EXPECT_EQ(button.Font().Height(), -13);
        EXPECT_EQ(scalings, 1);
    }
    dictionary.SetLanguage(kGerman);
    EXPECT_EQ(button.Bounds(), (TBounds{10, 40, 50, 25}));
    EXPECT_EQ(button.Font().Height(), -11);
    EXPECT_EQ(scalings, 2);

    form.AutoScroll = true;
    EXPECT_RAISES(dictionary.SetLanguage(kJapanese), EQoLingo,
                  "Cannot scale a form (Form1) that has AutoScroll property set True");
    EXPECT_FALSE(translator.State().Has(qotsScaled));
}

TEST_F(TranslatorLayout, AScaledFormComesBackExactlyFromEveryRoundTrip) {
    // Small enough for the screen at every scale, which would otherwise cut it.
    form.SetClientSize(160, 120);
    auto& group = form.Add<TGroupBox>({"Group1", "", {7, 73, 111, 37}});
    // Small, odd and even negative numbers are where rounding would show first: the first button
    // has a left of -7 and a size of 1 by 1. Names start at Button2 because the fixture owns
    // Button1.
    for (int i = 0; i < 20; ++i) {
        auto& button =
            group.Add<TButton>({"Button" + std::to_string(i + 2), "", {i * 13 - 7, i * 3, i * 7 + 1, i + 1}});
        button.SetParentFont(i % 2 == 0);
        button.Font().SetHeight(-i - 5);
    }
    // Each control as "name left top width height font height", and the form's client area and font first.
    const auto layout = [&] {
        std::vector<std::string> measures;
        const auto add = [&](const std::string& name, std::initializer_list<int> numbers) {
            measures.push_back(name);
            for (const int number : numbers) {
                measures.back() += " " + std::to_string(number);
            }
        };
        add(form.Name, {form.ClientWidth(), form.ClientHeight(), form.Font().Height()});
        for (const auto& component : form.Components()) {
            if (const auto* control = dynamic_cast<const TControl*>(component.Get())) {
                const TBounds& bounds = control->Bounds();
                add(control->Name, {bounds.Left, bounds.Top, bounds.Width, bounds.Height, control->Font().Height()});
            }
        }
        return measures;
    };

    // Heights of 14 and 21 pixels lie between two sizes in points.
    for (const int fontHeight : {-11, -13, -14, -16, -21}) {
        // The previous turn ended in German, so the form is unscaled when its font changes.
        // Opening and translating again lets the translator start from the new height.
        dictionary.Close();
        form.Font().SetHeight(fontHeight);
        dictionary.Open();
        translator.Translate();
        const std::vector<std::string> designed = layout();
        for (const int scale : {101, 110, 120, 125, 133, 150, 175, 200, 250, 300}) {
            translator.MultiByteScale = scale;
            // A second trip would expose an error that grows with each one. The assertion stops at
            // the first mismatch, as later comparisons would start from a layout that is already
            // wrong.
            for (int trip = 1; trip <= 2; ++trip) {
                dictionary.SetLanguage(kJapanese);
                dictionary.SetLanguage(kGerman);
                ASSERT_EQ(layout(), designed) << fontHeight << " pixels at " << scale << " after " << trip;
            }
        }
    }
}

TEST_F(TranslatorLayout, AFormStaysScaledOnceHoweverOftenItIsBoundAgain) {
    int scalings = 0;
    translator.OnScale = [&](auto&, auto&) { ++scalings; };
    translator.MultiByteScale = 120;
    dictionary.SetLanguage(kJapanese);
    translator.Translate();
    const auto expectScaled = [&](bool scaled) {
        EXPECT_EQ(button.Bounds(), (scaled ? TBounds{12, 48, 60, 30} : TBounds{10, 40, 50, 25}));
        EXPECT_EQ(button.Font().Height(), scaled ? -13 : -11);
        EXPECT_EQ(translator.State().Has(qotsScaled), scaled);
    };

    for (int reopening = 0; reopening < 3; ++reopening) {
        dictionary.Close();
        // Closing clears the flag, yet the next pass must not scale on top of the earlier scaling,
        // or a left of 12 would grow to 14.
        EXPECT_FALSE(translator.State().Has(qotsScaled));
        dictionary.Open();
        translator.Translate();
        expectScaled(true);
    }

    // Scaling back undoes what was applied, whatever the percentage is by then.
    translator.MultiByteScale = 150;
    MemoryDictionary other{kTestPrimaries};
    other.OpenIn(kChinese);
    translator.SetDictionary(&other);
    translator.Translate();
    expectScaled(true);
    other.Close();
    other.OpenIn(kGerman);
    translator.Translate();
    // The form was scaled by 120 per cent, so 12 has to return to 10; dividing by the present 150
    // would give 8.
    expectScaled(false);
    // One scaling up in the first pass and one down in the last; neither the reopenings nor the
    // new dictionary may add another.
    EXPECT_EQ(scalings, 2);
}

TEST_F(TranslatorLayout, ALanguageBringsItsFontAndCharacterSet) {
    dictionary.Languages[kHebrew].FontName = "Arial";
    dictionary.Languages[kHebrew].FontSize = 12;
    auto& restricted = form.Add<TButton>({"Restricted", "", {}});
    restricted.Font().SetName("Symbol");
    // A control with a font name of its own keeps that name and takes only the character set.
    button.Font().SetName("Courier New");
    translator.OnRestrictComponent = [&](auto&, TComponent& component, TQoRestrictions& restrictions) {
        restrictions.Assign(qorCharset, &component == &restricted);
    };
    const FontData native = label.Font().Data();
    translator.Translate();

    dictionary.SetLanguage(kHebrew);
    EXPECT_EQ(label.Font().Name(), "Arial");
    EXPECT_EQ(label.Font().Size(), 12);
    EXPECT_EQ(button.Font().Name(), "Courier New");
    EXPECT_EQ(button.Font().Charset(), HEBREW_CHARSET);
    EXPECT_EQ(restricted.Font().Charset(), DEFAULT_CHARSET);

    dictionary.SetLanguage(kGerman);
    EXPECT_EQ(label.Font().Name(), native.Name);
    EXPECT_EQ(label.Font().Height(), native.Height);
    // Name and height come back from the design, but the character set is the one expected for
    // German, so it is compared with a constant and not with the saved font.
    EXPECT_EQ(label.Font().Charset(), ANSI_CHARSET);
}

}  // namespace
}  // namespace lingotrove::test
