#pragma once

#include "activex/automation/in_place_dispatch.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the control framework, in the order in which it starts.
struct ActiveXState {
    ProcessWide<LiveDispatches> liveDispatches;
};

}  // namespace lingotrove
