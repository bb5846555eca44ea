/*
 * Runs the real login dialog modally and checks what it gives back, and when its texts are
 * translated. The tests reach its controls by name through Child, and they act on the open dialog
 * from its OnActivate handler, because Execute does not return until the dialog closes.
 */
#include "backends/server/password_dialog.h"

#include <gtest/gtest.h>

#include "backends/pseudo/test_dictionary.h"
#include "platform/forms/application.h"
#include "support/pictures.h"

namespace lingotrove::test {
namespace {

// Throws for an unknown name, and the cast throws for a component that is no window control, so a
// test never goes on with a wrong control.
TWinControl& Child(TComponent& form, std::string_view name) {
    for (const auto& component : form.Components()) {
        if (component->Name == name) {
            return dynamic_cast<TWinControl&>(*component.Get());
        }
    }
    throw std::invalid_argument(std::string(name));
}

TEST(PasswordDialog, GivesBackWhatWasTypedOnlyWhenConfirmed) {
    int topic = 0;
    Application().OnHelp = [&](int context, std::string_view) { topic = context; };

    for (const bool confirmed : {true, false}) {
        TQoPasswordDialog dialog;
        // The handler has to be in place before Execute.
        dialog.OnActivate = [&](TComponent&) {
            SavePicture(dialog.Handle(), "login");
            HWND edit = Child(dialog, "Password").Handle();
            EXPECT_EQ(::SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0), '*');
            ::SendMessageA(edit, EM_SETSEL, 0, 0);
            ::SendMessageA(edit, WM_CHAR, '!', 0);
            // Help is asked for while the dialog is open. The key that closes it is posted, not
            // sent, so it waits in the queue until this handler has returned.
            Child(dialog, "HelpButton").Click();
            ::PostMessageA(edit, WM_KEYDOWN, confirmed ? VK_RETURN : VK_ESCAPE, 0);
        };
        std::string user = "ann";
        std::string password = "secret";
        EXPECT_EQ(dialog.Execute(user, password), confirmed);
        // The "!" was typed at position 0, so "secret" becomes "!secret". After Escape the
        // caller's strings must be untouched.
        EXPECT_EQ(std::tie(user, password), std::tuple("ann", confirmed ? "!secret" : "secret"));
    }
    EXPECT_EQ(topic, 10);
}

TEST(PasswordDialog, IsTranslatedOnceAndNotWhileDesigning) {
    TQoTestDictionary dictionary;
    dictionary.SetDesigning(true);
    EXPECT_EQ(TQoPasswordDialog().Caption(), "Login");
    // While designing, creating a dialog must not even open the dictionary.
    EXPECT_FALSE(dictionary.IsOpen());

    dictionary.SetDesigning(false);
    TQoPasswordDialog dialog;
    EXPECT_EQ(dialog.Caption(), "LOGIN");
    EXPECT_EQ(Child(dialog, "SavePassword").Caption(), "&SAVE PASSWORD");

    Child(dialog, "Password").SetText("secret");
    dictionary.SetLanguage(1);
    // A language change must not treat the typed password as a text to translate.
    EXPECT_EQ(Child(dialog, "Password").Text(), "secret");
}

}  // namespace
}  // namespace lingotrove::test
