#include "platform/platform_state.h"
#include "support/started.h"

namespace lingotrove::test {
namespace {

const bool kPlatformStarted = KeepStarted<PlatformState>();

}  // namespace
}  // namespace lingotrove::test
