#include "engine/translator/modules.h"
#include "platform/forms/button.h"
#include "platform/forms/edit.h"
#include "translated_form.h"

namespace lingotrove::test {
namespace {

class TranslatorLayout : public TranslatedForm {
protected:
    TranslatorLayout() { form.Handle(); }

    static bool ReadsRightToLeft(TWinControl& control) {
        return (::GetWindowLongA(control.Handle(), GWL_EXSTYLE) & 0x7000) == 0x7000;
    }

    TButton& button = form.Add<TButton>({"Button1", "Save", {10, 40, 50, 25}});
};

/// Takes over the flipping of buttons.
template <int Left>
struct ButtonModule : TQoModule {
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
    amount.ChangeStyle(GWL_STYLE, ES_RIGHT, ES_RIGHT);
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
    expectScaled(false);
    EXPECT_EQ(scalings, 2);
}

TEST_F(TranslatorLayout, ALanguageBringsItsFontAndCharacterSet) {
    dictionary.Languages[kHebrew].FontName = "Arial";
    dictionary.Languages[kHebrew].FontSize = 12;
    auto& restricted = form.Add<TButton>({"Restricted", "", {}});
    restricted.Font().SetName("Symbol");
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
    EXPECT_EQ(label.Font().Charset(), ANSI_CHARSET);
}

}  // namespace
}  // namespace lingotrove::test
