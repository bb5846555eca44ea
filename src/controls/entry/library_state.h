#pragma once

#include "activex/activex_state.h"
#include "backends/backends_state.h"
#include "controls/controls_state.h"
#include "dialogs/dialogs_state.h"
#include "engine/engine_state.h"
#include "platform/platform_state.h"

namespace lingotrove {

/// All that the library keeps for the whole process. It starts from the top down, and stops from the bottom up.
struct LibraryState {
    PlatformState platform;
    ActiveXState activeX;
    EngineState engine;
    BackendsState backends;
    DialogsState dialogs;
    ControlsState controls;
};

}  // namespace lingotrove
