/*
 * Initialisers in one file run top down: the platform is started first, then the engine, then the
 * dialogs.
 */
#include "dialogs/dialogs_state.h"
#include "engine/engine_state.h"
#include "platform/platform_state.h"
#include "support/started.h"

namespace lingotrove::test {
namespace {

const bool kPlatformStarted = KeepStarted<PlatformState>();
const bool kEngineStarted = KeepStarted<EngineState>();
const bool kDialogsStarted = KeepStarted<DialogsState>();

}  // namespace
}  // namespace lingotrove::test
