/*
 * Drives the modal directory picker with simulated keys, messages and button presses, and checks
 * which directory comes back, what is created and what is reported. A test sets the fixture's
 * directory, calls Pick with the actions for the window, and reads the same member afterwards, as
 * it is both input and result. The last two tests call the path helpers directly, without a
 * dialog.
 */
#include "dialogs/forms/directory_picker.h"

#include "dialogs/forms/in_german.h"
#include "dialogs/forms/path_label.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/forms/application.h"
#include "platform/forms/canvas.h"
#include "platform/forms/form.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

class DirectoryPicker : public InGerman {
protected:
    bool Pick(TSelectDirOpts options, const std::function<void(HWND)>& act, int helpContext = 0) {
        // The handler must be in place before the call, which does not return until the dialog is
        // closed.
        const OnNextWindow user(act);
        return QoSelectDirectory(directory, options, helpContext, &dictionary);
    }

    // Alt+N moves the focus to the edit box. EM_REPLACESEL replaces only what is selected there,
    // so the method relies on the old text being selected on entry.
    static void TypeAndConfirm(const std::string& text) {
        PressAlt('n');
        ::SendMessageA(::GetFocus(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        PressKey(VK_RETURN);
    }

    // Must be declared before directory, whose initialiser reads its path.
    TemporaryFolder folder;
    std::string directory = folder.Path();
};

TEST_F(DirectoryPicker, IsWalkedWithTheKeyboardAndLeavesTheCurrentDirectoryAlone) {
    ForceDirectories(folder.PathOf("Beta"));
    ForceDirectories(folder.PathOf("alpha\\inner"));
    folder.Write("Beta\\tea.txt", "");
    ::SetFileAttributesA(folder.Write("Beta\\hidden.txt", "").c_str(), FILE_ATTRIBUTE_HIDDEN);
    const std::string current = ExpandFileName(".");
    directory = folder.PathOf("alpha\\inner\\..\\");

    EXPECT_TRUE(Pick({}, [&](HWND window) {
        EXPECT_THAT(TextsOf(window), testing::IsSupersetOf({folder.PathOf("alpha"), std::string("@D&rives:@")}));
        // Up reaches the parent folder, and Return opens it. Return on the directory that is
        // already open confirms the dialog instead, as at the end of this handler.
        PressKey(VK_UP);
        PressKey(VK_RETURN);
        std::vector<std::string> lines = SplitPath(folder.Path());
        // The subfolders sort without regard to case; by character code Beta would precede alpha.
        lines.insert(lines.end(), {"alpha", "Beta"});
        EXPECT_EQ(LinesOf(::GetFocus()), lines);

        PressKey(VK_END);
        PressKey(VK_RETURN);
        PressKey(VK_TAB);
        // The hidden file in the same folder must not be listed.
        EXPECT_THAT(LinesOf(::GetFocus()), ElementsAre("tea.txt"));
        PressAlt('d');
        PressKey(VK_RETURN);
    }));
    EXPECT_EQ(directory, folder.PathOf("Beta"));
    EXPECT_EQ(ExpandFileName("."), current);
}

TEST_F(DirectoryPicker, StartsAtTheCurrentDirectoryWhenTheGivenOneCannotBeOpened) {
    const std::string current = ExpandFileName(".");
    // A bare drive leads to its root. The others fall back to the current directory, among them an
    // empty string and a name of 1000 characters, far beyond MAX_PATH.
    const std::pair<std::string, std::string> cases[] = {
        {"C:", "C:\\"},
        {"", current},
        {folder.PathOf("gone"), current},
        {"Q:\\gone", current},
        {"\\\\none\\x", current},
        {std::string(1000, 'x'), current},
    };
    for (const auto& [start, shown] : cases) {
        directory = start;
        EXPECT_TRUE(Pick({}, [](HWND) { PressKey(VK_RETURN); }));
        EXPECT_EQ(directory, shown) << start;
    }
}

TEST_F(DirectoryPicker, FollowsTheDriveListAndStaysWhereItIsWhenThatFails) {
    directory = "Z:\\";
    std::vector<std::string> errors;
    Application().OnException = [&](TObject*, const std::exception& error) { errors.emplace_back(error.what()); };

    EXPECT_TRUE(Pick({}, [&](HWND window) {
        HWND drives = FindChildOfClass(window, "ComboBox");
        // Windows keeps the current directory of each drive in a variable such as "=C:". Choosing
        // the drive leads there, so setting the variable decides whether the change succeeds: with
        // C:\gone the error is reported and the list returns to z:.
        const auto driveC = ::SendMessageA(drives, CB_FINDSTRING, 0, reinterpret_cast<LPARAM>("c:"));
        ::SetEnvironmentVariableA("=C:", "C:\\gone");
        ChooseLine(drives, driveC);
        EXPECT_THAT(TextOf(drives), testing::StartsWith("z:"));

        ::SetEnvironmentVariableA("=C:", "C:\\windows");
        ChooseLine(drives, driveC);
        PressButton(window, "OK");
    }));
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("Could not open the directory C:\\gone")));
    EXPECT_EQ(directory, "C:\\windows");
}

TEST_F(DirectoryPicker, AsksBeforeItCreatesATypedDirectory) {
    const std::string typed = folder.PathOf("new\\deep");
    EXPECT_TRUE(Pick({sdAllowCreate, sdPerformCreate, sdPrompt}, [&](HWND window) {
        for (const char* answer : {"&Nein", "&Ja"}) {
            // Registered before the typing, because the question appears, and has to be answered,
            // while the Return key is still being handled.
            const OnNextWindow question([&](HWND box) {
                FindChild(box, "@The specified directory does not exist. Create it?@");
                PressButton(box, answer);
            });
            TypeAndConfirm(typed);
            // answer[1] is the letter after the ampersand, N or J. The picker must stay open after
            // a no and be closing with mrOk after a yes.
            EXPECT_EQ(static_cast<TForm*>(TWinControl::FromHandle(window))->ModalResult == mrOk, answer[1] == 'J');
        }
    }));
    EXPECT_EQ(directory, typed);
    EXPECT_TRUE(DirectoryExists(typed));
}

TEST_F(DirectoryPicker, CreatesOnlyWhenToldToAndReportsAFailure) {
    // A path below an ordinary file can never be created as a directory. Without sdPerformCreate
    // it is returned as typed; with it the attempt is made and raises.
    const std::string impossible = folder.Write("file", "") + "\\below";
    const auto type = [&](HWND) { TypeAndConfirm(impossible); };
    EXPECT_TRUE(Pick({sdAllowCreate}, type));
    EXPECT_EQ(directory, impossible);
    EXPECT_RAISES(Pick({sdAllowCreate, sdPerformCreate}, type), EInOutError,
                  "Could not create the directory " + impossible);
}

TEST_F(DirectoryPicker, HasAHelpButtonOnlyWithATopic) {
    int topic = 0;
    Application().OnHelp = [&](int context, std::string_view) { topic = context; };
    const auto withHelp = [](HWND window) {
        // Position 256 belongs to the cancel button when there is a help button and to OK when
        // there is none: the buttons move up by one place.
        EXPECT_EQ(BoundsOf(FindChild(window, "Abbrechen")).left, 256);
        PressAlt('h');
    };
    EXPECT_FALSE(Pick({}, withHelp, 7));
    EXPECT_EQ(topic, 7);

    EXPECT_FALSE(Pick({}, [](HWND window) {
        EXPECT_EQ(BoundsOf(FindChild(window, "OK")).left, 256);
        EXPECT_EQ(TextsOf(window).back(), "Abbrechen");
    }));
}

TEST(PathLabel, DropsFoldersFromTheFrontUntilThePathFits) {
    const TFont font;
    const TCanvas canvas(font);
    const std::string path = R"(C:\Programs\Tea Shop\Orders)";
    for (const char* shown : {path.c_str(), R"(C:\...\Tea Shop\Orders)", R"(C:\...\Orders)"}) {
        // Each candidate is offered exactly its own width, so the result must be the longest form
        // that fits, not merely a fitting one.
        EXPECT_EQ(MinimizeName(path, canvas, canvas.TextWidth(shown)), shown);
    }
    // The last folder is kept even when nothing fits, and a path without a folder in between has
    // nothing to drop.
    EXPECT_EQ(MinimizeName(path, canvas, 1), R"(C:\...\Orders)");
    EXPECT_EQ(MinimizeName(R"(C:\Orders)", canvas, 1), R"(C:\Orders)");
}

TEST(DirectoryNamesCp932, MayEndInTheByteOfABackslash) {
    const std::string name = ToAnsi(L"\u8868");
    // In code page 932 this character is the bytes 0x95 0x5C, and 0x5C is also the backslash. The
    // assertion stops the test under another code page, where the following checks would prove
    // nothing.
    ASSERT_EQ(name.back(), '\\');
    EXPECT_EQ(SlashSep("C:\\" + name, "x"), "C:\\" + name + "\\x");
    EXPECT_THAT(SplitPath("C:\\" + name + "\\" + name), ElementsAre("C:\\", name, name));
}

}  // namespace
}  // namespace lingotrove::test
