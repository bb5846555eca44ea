#pragma once

#include "controls/objects/shared_objects.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the controls, in the order in which it starts.
struct ControlsState {
    ProcessWide<SharedObjects> sharedObjects;
};

}  // namespace lingotrove
