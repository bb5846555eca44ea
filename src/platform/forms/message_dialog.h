#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/set.h"
#include "platform/forms/form.h"

namespace lingotrove {

class TLabel;

enum TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : std::uint8_t {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
};
constexpr auto MemberNames(TMsgDlgBtn) {
    return std::array{"mbYes",    "mbNo",  "mbOK",      "mbCancel",   "mbAbort", "mbRetry",
                      "mbIgnore", "mbAll", "mbNoToAll", "mbYesToAll", "mbHelp"};
}
using TMsgDlgButtons = Set<TMsgDlgBtn>;

struct MessageContent {
    std::string_view Message;
    std::string_view MeasuredText;  ///< what the message will read when it is shown; the box is sized for this
    std::string_view Caption;       ///< empty for that of the type
    TMsgDlgType Type = mtCustom;    ///< an unknown one counts as `mtCustom`
    TMsgDlgButtons Buttons;
};

/// Turns an empty form into a message box in the middle of the screen, and gives the label that holds the message.
TLabel& BuildMessageDialog(TCustomForm& form, const MessageContent& content);

/// Makes the buttons of a message box as wide as the widest caption needs, all alike, and the box as wide as their row,
/// which it centres on the screen; for captions that changed after the box was built. Buttons that fit keep their
/// width, and those that the screen cannot hold in one row go on in further rows.
void ArrangeMessageButtons(TCustomForm& form);

/// Shows a message box and gives the result of the button that ended it.
TModalResult MessageDlg(std::string_view message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

}  // namespace lingotrove
