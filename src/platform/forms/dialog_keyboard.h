#pragma once

#include <vector>

#include "platform/forms/win_control.h"

namespace lingotrove {

/// Tab, the arrows, Enter, Esc and accelerators. The focused window's own procedure asks for them, so they need no
/// help from the message loop, which may be the host's.
class DialogKeyboard {
public:
    /// Tells whether the message was used up; `focused` may be gone then.
    static bool Handle(TWinControl& focused, const TMessage& message);

    /// Gives a control the focus the way Tab does, which selects the text of an edit.
    static void Focus(TWinControl& control);

    /// The controls below `parent` that Tab reaches, in its order.
    static std::vector<TWinControl*> TabStops(const TWinControl& parent);

private:
    static bool KeyDown(TWinControl& focused, WPARAM key);
    static bool Accelerator(TWinControl& focused, char letter);
};

}  // namespace lingotrove
