#include "activex/activex_state.h"
#include "controls/controls_state.h"
#include "engine/engine_state.h"
#include "platform/platform_state.h"
#include "support/started.h"

namespace lingotrove::test {
namespace {

struct State {
    PlatformState platform;
    ActiveXState activeX;
    EngineState engine;
    ControlsState controls;
};

const bool kStarted = KeepStarted<State>();

}  // namespace
}  // namespace lingotrove::test
