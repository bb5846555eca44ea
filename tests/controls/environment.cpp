/*
 * Calls KeepStarted for LibraryState during static initialization, ahead of the tests.
 */
#include "controls/entry/library_state.h"
#include "support/started.h"

namespace lingotrove::test {
namespace {

const bool kStarted = KeepStarted<LibraryState>();

}  // namespace
}  // namespace lingotrove::test
