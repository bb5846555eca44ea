#pragma once

#include "activex/automation/in_place_dispatch.h"
#include "activex/control/frame_windows.h"
#include "activex/control/ocx_control.h"
#include "activex/control/property_frame.h"
#include "activex/server/ole_session.h"
#include "activex/server/register_table.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the control framework, in the order in which it starts.
struct ActiveXState {
    OleSession ole;
    ProcessWide<TOleRegisterTable> registerTable;
    ProcessWide<LiveDispatches> liveDispatches;
    ProcessWide<LiveControls> liveControls;
    ProcessWide<FrameWindows> frameWindows;
    ProcessWide<PropertyFrame> propertyFrame;
};

}  // namespace lingotrove
