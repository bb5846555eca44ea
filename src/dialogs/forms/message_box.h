#pragma once

#include <string_view>

#include "platform/forms/message_dialog.h"

namespace lingotrove {

class TQoDictionary;

/// Shows a message with its title and buttons in the dictionary's language, and gives the result of the button that
/// ended the box. An empty caption stands for that of the type. A negative `x` or `y` centres the box that way.
TModalResult QoMessageBoxPos(std::string_view message, std::string_view caption, TMsgDlgType type,
                             TMsgDlgButtons buttons, int helpContext, int x, int y, TQoDictionary* dictionary);
TModalResult QoMessageBox(std::string_view message, std::string_view caption, TMsgDlgType type, TMsgDlgButtons buttons,
                          int helpContext, TQoDictionary* dictionary);

/// The same for a message that is to be shown as it is.
TModalResult QoMessageBoxPosEx(std::string_view message, std::string_view caption, TMsgDlgType type,
                               TMsgDlgButtons buttons, int helpContext, int x, int y, TQoDictionary* dictionary);
TModalResult QoMessageBoxEx(std::string_view message, std::string_view caption, TMsgDlgType type,
                            TMsgDlgButtons buttons, int helpContext, TQoDictionary* dictionary);

/// A translated message under the application's title, with an OK button.
void QoShowMessagePos(std::string_view message, int x, int y, TQoDictionary* dictionary);
void QoShowMessage(std::string_view message, TQoDictionary* dictionary);

}  // namespace lingotrove
