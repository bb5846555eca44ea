/*
 * Checks which targets a translator collects when it is created on a form in design mode, and how
 * components added later extend them. The fixture points RootDir at a fresh folder and sets the
 * design flag before any translator exists, so Targets.txt is there only if a test writes it
 * first. The last test answers the confirmation box from a timer.
 */
#include <gmock/gmock.h>

#include "engine/translator/translator.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/memo.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/string_grid.h"
#include "support/engine/memory_dictionary.h"
#include "support/private_settings.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Global because a timer callback gets no argument of its own through which the test could pass
// it.
TModalResult answer = mrNone;

void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR, DWORD) {
    // Runs on the test's thread when the open box pumps messages. Setting ModalResult ends the
    // box; if another kind of window is active, nothing happens and the next tick tries again.
    if (auto* box = dynamic_cast<TCustomForm*>(TWinControl::FromHandle(::GetActiveWindow()))) {
        box->ModalResult = answer;
    }
}

class TargetDetection : public testing::Test {
protected:
    TargetDetection() {
        settings.Set("RootDir", folder.Path());
        form.SetDesigning(true);
    }

    // Joins class and property with a dot, so ".Caption" is a target without a class and "TFont."
    // one without a property.
    static std::vector<std::string> TargetsOf(const TQoTranslator& translator) {
        std::vector<std::string> names;
        for (const TQoTargetProperty& item : translator.Targets.Items()) {
            names.push_back(item.ClassName + "." + item.PropertyName);
        }
        return names;
    }

    // Members are destroyed in reverse order, so the form and its translators go before the folder
    // and the settings.
    PrivateSettings settings;
    TemporaryFolder folder;
    TForm form;
};

TEST_F(TargetDetection, ADroppedTranslatorLinksTheDefaultDictionaryAndFindsTheBuiltInCandidates) {
    // With two dictionaries alive, the one created first is the default.
    const MemoryDictionary first;
    const MemoryDictionary second;
    // Blank lines and lines starting with ; or : name no candidate, so the built-in ones still
    // apply.
    folder.Write("Targets.txt", "; only\r\n\r\n: comments\r\n");
    form.Create<TMemo>();

    auto& translator = form.Create<TQoTranslator>();
    EXPECT_EQ(translator.Dictionary(), &first);
    EXPECT_EQ(translator.DictionaryName(), first.DictionaryName);
    EXPECT_THAT(TargetsOf(translator), UnorderedElementsAre(".Caption", ".Hint", ".Lines"));

    form.Create<TStringGrid>();
    EXPECT_TRUE(translator.Targets.IsTarget("TStringGrid", "Cells"));
}

TEST_F(TargetDetection, TheCandidateFileReplacesTheBuiltInOnes) {
    folder.Write("Targets.txt", "TStatusPanel,Text\nTFont,\nTEdit,Hint\n");
    // The panel is needed because the file names the panel's class, not the bar's. TEdit,Hint
    // yields nothing, as the form has no edit yet.
    form.Create<TStatusBar>().AddPanel("Ready", 50);
    auto& translator = form.Create<TQoTranslator>();
    EXPECT_THAT(TargetsOf(translator), ElementsAre("TFont.", ".Text"));

    translator.Targets.Clear();
    // The exclusion is itself an entry, listed first as "TEdit.", and it keeps the Hint that the
    // file offers from being added for the new edit.
    translator.Targets.Add({"TEdit", "", TargetKind::Exclusion});
    form.Create<TEdit>();
    form.Create<TListView>();
    EXPECT_THAT(TargetsOf(translator), ElementsAre("TEdit.", "TFont.", ".Items", ".Caption"));
}

TEST_F(TargetDetection, TheSettingDecidesAndMayAskTheUser) {
    // Belongs to no window, so it fires every 50 ms in whichever message loop runs on this thread,
    // here that of the box.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &AnswerMessageBox);
    // Where no question is expected, the answer contradicts the expected result, so a box shown by
    // mistake would fail the case. Only "1" asks: "0" and "3" switch detection off, while an
    // empty, unreadable or "2" setting leaves it on.
    const struct {
        const char* setting;
        TModalResult answer;
        bool detects;
    } cases[] = {{"0", mrYes, false}, {"3", mrYes, false}, {"", mrNo, true},  {"yes", mrNo, true},
                 {"2", mrNo, true},   {"1", mrNo, false},  {"1", mrYes, true}};
    for (const auto& each : cases) {
        settings.Set("Detect", each.setting);
        answer = each.answer;
        EXPECT_EQ(form.Create<TQoTranslator>().Targets.IsEmpty(), !each.detects) << each.setting;
    }
    ::KillTimer(nullptr, timer);
}

}  // namespace
}  // namespace lingotrove::test
