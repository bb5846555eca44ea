#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "end_to_end/environment.h"
#include "support/gui.h"
#include "support/pictures.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

constexpr int kGerman = 1;
constexpr int kHebrew = 4;
constexpr int kTagNative = 2;
constexpr int kConfirmation = 3;
constexpr int kYesNoCancel = 11;
constexpr int kHelpTopic = 5;
constexpr char kQuestion[] = "Do you want to save your order?";

/// A host with the sample's dictionary, whose user is typing into its second text box.
class OwnDialogs : public testing::Test {
protected:
    explicit OwnDialogs(int language = kGerman) {
        form.Add("TextBox", "txtFirst", "", {8, 8, 100, 22});
        form.Add("TextBox", "txtSecond", "", {8, 40, 100, 22});
        form.Show();
        ::SetFocus(ChildrenOf(form.Window()).back());
        CopySampleDictionary(files);
        dictionary.Put("LanguageFileName", files.PathOf("dictionary\\languages.txt"));
        dictionary.Put("FileName", files.PathOf("dictionary\\translations.txt"));
        dictionary.Put("Language", language);
        dictionary.Call("Open");
    }

    template <typename... Arguments>
    Value Answer(const std::function<void(HWND)>& act, const char* member, const Arguments&... arguments) {
        const OnNextWindow user(act);
        return dictionary.Call(member, arguments...);
    }

    /// Every dialog is translated in full, keeps the user from the host, and ends with Tab and Enter on its last
    /// button.
    void GoThroughAll(const std::string& name) {
        dictionary.Put("MissingTranslation", kTagNative);
        HWND focus = ::GetFocus();
        const auto visit = [&](const std::string& picture, const char* member, const auto&... arguments) {
            SCOPED_TRACE(picture);
            bool ended = false;
            const auto act = [&](HWND window) {
                SavePicture(window, picture + "-" + name);
                ExpectModalAndTranslated(window, name == "hebrew" && picture != "about");
                const std::vector<HWND> children = ChildrenOf(window);
                for (std::size_t left = children.size(); left > 0 && ::GetFocus() != children.back(); --left) {
                    PressKey(VK_TAB);
                }
                ended = ::GetFocus() == children.back();
                PressKey(VK_RETURN);
            };
            Answer(act, member, arguments...);
            EXPECT_TRUE(ended);
            EXPECT_TRUE(::IsWindowEnabled(form.Window()));
            EXPECT_EQ(::GetFocus(), focus);
        };
        visit("message", "QoMessageBox", kQuestion, "", kConfirmation, kYesNoCancel, 0);
        visit("input", "QoInputBox", "Customer", "Who is the order for?", "Ada");
        visit("directory", "QoSelectDirectory", "C:\\windows\\system32", 0, 0);
        visit("new-directory", "QoSelectDirectory", "C:\\windows", 1, kHelpTopic);
        visit("language", "SelectLanguage", "", 1, kHelpTopic, 0);
        dictionary.Put("MissingTranslation", 0);
        visit("sublanguage", "SelectSubLanguage", "", 1, 0, 0);
        visit("locale", "SelectLocale", "", 0, 0, 0);
        visit("about", "AboutBox");
    }

    void ExpectModalAndTranslated(HWND window, bool rightToLeft) const {
        EXPECT_FALSE(::IsWindowEnabled(form.Window()));
        EXPECT_EQ(::GetWindow(window, GW_OWNER), form.Window());
        EXPECT_TRUE(::IsChild(window, ::GetFocus()));
        EXPECT_EQ((::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0, rightToLeft);
        std::vector<std::string> texts = TextsOf(window);
        texts.push_back(TextOf(window));
        EXPECT_THAT(texts, Each(Not(testing::StartsWith("@"))));
    }

    const TemporaryFolder files;
    Form form{"frmMain", "Host", {.Width = 200, .Height = 120}};
    ActiveXControl& dictionary = form.Embed("QoFileDictionary.Ctrl", "Dictionary");
};

class OwnDialogsCp1255 : public OwnDialogs {
protected:
    OwnDialogsCp1255() : OwnDialogs(kHebrew) {}
};

void Confirm(HWND /*window*/) {
    PressKey(VK_RETURN);
}

void Cancel(HWND /*window*/) {
    PressKey(VK_ESCAPE);
}

TEST_F(OwnDialogs, AreModalAndWorkFromTheKeyboardInGerman) {
    GoThroughAll("german");
}

TEST_F(OwnDialogsCp1255, AreModalAndWorkFromTheKeyboardInHebrew) {
    GoThroughAll("hebrew");
}

TEST_F(OwnDialogs, WriteIntoTheHostsVariableOnlyWhenConfirmed) {
    const std::pair<const char*, int> choosers[] = {
        {"SelectLanguage", kGerman}, {"SelectSubLanguage", 0x0407}, {"SelectLocale", 0x0C07}};
    dictionary.Put("Locale", 0x0C07);
    for (const auto& [member, active] : choosers) {
        Value choice = -7;
        EXPECT_EQ(Answer(Cancel, member, "", 0, 0, choice.ByReference()), false);
        EXPECT_EQ(choice, -7);
        EXPECT_EQ(Answer(Confirm, member, "", 0, 0, choice.ByVariantReference()), true);
        EXPECT_EQ(choice, active) << member;
    }

    Value text = "\xE6\x9D\xB1";
    EXPECT_EQ(Answer(Cancel, "QoInputQuery", "", "", text.ByReference()), false);
    EXPECT_EQ(text, "\xE6\x9D\xB1");
    const auto type = [](HWND window) {
        ::SendMessageA(::GetFocus(), WM_CHAR, 'x', 0);
        Confirm(window);
    };
    EXPECT_EQ(Answer(type, "QoInputQuery", "", "", text.ByReference()), true);
    EXPECT_EQ(text, "x");

    Value directory = "C:\\windows\\system32\\..";
    EXPECT_EQ(Answer(Confirm, "QoSelectDirectory", directory.ByReference(), 0x100, 0), true);
    EXPECT_EQ(directory, "C:\\windows");

    dictionary.Call("Close");
    EXPECT_THAT(FailureOf([&] { dictionary.Call("SelectLocale", "", 0, 0, 0); }).what(),
                testing::EndsWith("change the locale: 44"));
}

TEST_F(OwnDialogs, ShowEachKindOfMessageAsAskedAndOnTopWhileAnyControlSaysSo) {
    const auto expect = [](const char* text, bool placed, bool onTop) {
        return [=](HWND window) {
            EXPECT_THAT(TextsOf(window), Contains(text));
            EXPECT_EQ(BoundsOf(window).left == 10 && BoundsOf(window).top == 20, placed);
            EXPECT_EQ((::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, onTop);
            Confirm(window);
        };
    };
    EXPECT_EQ(Answer(expect("Teekanne", false, false), "QoMessageBox", "Teapot", "", 0, kYesNoCancel, 0), 6);
    EXPECT_EQ(Answer(expect("Teapot", false, false), "QoMessageBoxEx", "Teapot", "", 0, 32, 0), 4);
    Answer(expect("Teekanne", false, false), "QoShowMessage", "Teapot");

    CreateObject("QoTestDictionary.Ctrl").Put("QoFormAlwaysStayOnTop", true);
    EXPECT_EQ(dictionary.Get("QoFormAlwaysStayOnTop"), true);
    EXPECT_EQ(Answer(expect("Teekanne", true, true), "QoMessageBoxPos", "Teapot", "", 0, 4, 0, 10, 20), 1);
    EXPECT_EQ(Answer(expect("Teapot", true, true), "QoMessageBoxPosEx", "Teapot", "", 0, 4, 0, 10, 20), 1);
    Answer(expect("Teekanne", true, true), "QoShowMessagePos", "Teapot", 10, 20);
}

TEST_F(OwnDialogs, OutliveTheControlThatOpenedThem) {
    const TemporaryFolder folder;
    const auto unloadAndCreate = [&](HWND window) {
        form.Unload(dictionary);
        ::SetWindowTextA(::GetFocus(), folder.PathOf("new").c_str());
        const OnNextWindow question(Confirm);
        Confirm(window);
    };
    EXPECT_EQ(Answer(unloadAndCreate, "QoSelectDirectory", "", 7, 0), true);
    EXPECT_NE(::GetFileAttributesA(folder.PathOf("new").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace lingotrove::test
