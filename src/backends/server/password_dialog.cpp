/*
 * Asks for a user name and password in a modal form built entirely in code. The constructor
 * creates the controls and then translates them, and Execute moves the two texts in and out. The
 * edit pointers are set by AddLoginBox, so it must run before Execute can use them.
 */
#include "backends/server/password_dialog.h"

#include "engine/dictionary/registry.h"
#include "engine/translator/translator.h"
#include "platform/forms/check_box.h"
#include "platform/forms/dialog_buttons.h"
#include "platform/forms/group_box.h"
#include "platform/forms/label.h"

namespace lingotrove {
namespace {

constexpr int kLoginHelpContext = 10;

}  // namespace

TQoPasswordDialog::TQoPasswordDialog() {
    Name = "QoPasswordDialog";
    SetBorderStyle(bsDialog);
    SetCaption("Login");
    SetClientSize(265, 145);
    Position = poScreenCenter;
    HelpContext = kLoginHelpContext;
    AddLoginBox();
    AddButtons();
    // Comes last, since the pass is meant for controls that already exist. It also runs before
    // Execute fills in the user's texts, which therefore take no part in it.
    Translate();
}

bool TQoPasswordDialog::Execute(std::string& userName, std::string& password) {
    m_userName->SetText(userName);
    m_password->SetText(password);
    if (ShowModal() != mrOk) {
        return false;
    }
    userName = m_userName->Text();
    password = m_password->Text();
    return true;
}

void TQoPasswordDialog::AddLoginBox() {
    auto& box = Add<TGroupBox>({"GroupBox", "dummy", {8, 4, 249, 101}});

    auto& userLabel = box.Add<TLabel>({"UserNameLabel", "&User name:", {8, 24}});
    m_userName = &box.Add<TEdit>({"UserName", "", {96, 20, 145, 21}});
    userLabel.FocusControl = m_userName;

    auto& passwordLabel = box.Add<TLabel>({"PasswordLabel", "&Password:", {8, 52}});
    m_password = &box.Add<TEdit>({"Password", "", {96, 48, 145, 21}});
    m_password->SetPasswordChar('*');
    passwordLabel.FocusControl = m_password;

    box.Add<TCheckBox>({"SavePassword", "&Save Password", {96, 76, 145, 17}});
}

void TQoPasswordDialog::AddButtons() {
    // The buttons stand 87 apart, 75 wide with a gap of 12. The last one ends at 182 + 75 = 257,
    // flush with the group box at 8 + 249.
    AddOKButton(*this, {8, 112, 75, 25});
    AddCancelButton(*this, {95, 112, 75, 25});
    AddHelpButton(*this, {182, 112, 75, 25});
}

void TQoPasswordDialog::Translate() {
    if (const TQoDictionary* dictionary = QoDefaultDictionary(); !dictionary || dictionary->IsDesigning()) {
        return;
    }
    auto& translator = Create<TQoTranslator>();
    for (const char* property : {"Hint", "Caption", "Text"}) {
        translator.Targets.Add({"", property});
    }
    translator.Translate();

    // A later pass would take the typed password for a native text, and hand it to the dictionary.
    translator.UnBind();
}

}  // namespace lingotrove
