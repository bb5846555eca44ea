#pragma once

#include "dialogs/common/dialog_hook.h"
#include "dialogs/common/registered_names.h"
#include "dialogs/forms/localized_form.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the dialogs, in the order in which it starts.
struct DialogsState {
    ProcessWide<RegisteredDialogNames> registeredNames;
    ProcessWide<DialogHooks> hooks;
    ProcessWide<LocalizedFormSettings> formSettings;
};

}  // namespace lingotrove
