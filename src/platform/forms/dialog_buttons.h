#pragma once

#include "platform/forms/button.h"

namespace lingotrove {

/// The buttons that most dialogs have. OK answers Enter, Cancel answers Esc, and Help shows the form's help context.
TButton& AddOKButton(TCustomForm& form, const TBounds& bounds);
TButton& AddCancelButton(TCustomForm& form, const TBounds& bounds);
TButton& AddHelpButton(TCustomForm& form, const TBounds& bounds);

}  // namespace lingotrove
