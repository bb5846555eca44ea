/*
 * Each modal test registers an `OnNextWindow` action before it calls `MessageDlg`, because that
 * call returns only once the dialog is answered. The action gets the dialog's window and presses
 * keys or buttons in it, and the modal result comes back to the test. The last test needs no
 * action, since it builds the dialog into a form of its own and measures it.
 */
#include "platform/forms/message_dialog.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/forms/application.h"
#include "platform/forms/label.h"
#include "support/gui.h"
#include "support/pictures.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

TEST(MessageDialog, AnswersEnterAndEscWithTheButtonsItHas) {
    struct Case {
        TMsgDlgButtons buttons;
        UINT key;
        TModalResult result;
    };
    // With Yes and OK together Enter answers mrOk, and with no buttons at all it still ends the
    // dialog, with mrCancel.
    const std::vector<Case> cases{
        {{mbYes, mbNo}, VK_RETURN, mrYes}, {{mbYes, mbNo}, VK_ESCAPE, mrNo},         {{mbYes, mbOK}, VK_RETURN, mrOk},
        {{mbOK}, VK_ESCAPE, mrOk},         {{mbAbort, mbRetry}, VK_RETURN, mrRetry}, {{}, VK_RETURN, mrCancel},
    };
    for (const Case& each : cases) {
        const OnNextWindow user([&](HWND) { PressKey(each.key); });
        EXPECT_EQ(MessageDlg("Go on?", mtConfirmation, each.buttons), each.result) << each.buttons.Bits();
    }
}

TEST(MessageDialog, ShowsItsHelpTopicAndStaysOpen) {
    std::vector<int> topics;
    Application().OnHelp = [&](int context, std::string_view) { topics.push_back(context); };
    const OnNextWindow user([](HWND window) {
        SavePicture(window, "message_dialog");
        EXPECT_EQ(TextOf(window), "Warning");
        EXPECT_THAT(TextsOf(window), ElementsAre("The file has changed.\nSave it?", "&Yes", "&No", "&Help"));
        // Help reports the topic but leaves the dialog open, so Alt+N has to follow to end it with
        // mrNo.
        PressButton(window, "&Help");
        PressAlt('n');
    });
    EXPECT_EQ(MessageDlg("The file has changed.\nSave it?", mtWarning, {mbHelp, mbNo, mbYes}, 42), mrNo);
    EXPECT_THAT(topics, ElementsAre(42));
}

TEST(MessageDialog, WrapsALongTextAndTakesAnUnknownTypeForCustom) {
    std::string text;
    for (int word = 0; word < 200; ++word) {
        text += "word ";
    }
    TForm form;
    const TLabel& label = BuildMessageDialog(form, {"short", text, "", static_cast<TMsgDlgType>(9), {}});

    EXPECT_EQ(form.Caption(), "platform_tests");
    EXPECT_EQ(form.Controls().size(), 1U);
    EXPECT_LE(label.Width(), Screen().Width() / 2);
    EXPECT_GT(label.Height(), 40);
    form.Handle();
    EXPECT_EQ(form.ClientWidth(), label.Width() + 2 * label.Left());
}

}  // namespace
}  // namespace lingotrove::test
