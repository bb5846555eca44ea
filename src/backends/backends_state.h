#pragma once

#include "backends/odbc/environment.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the back-ends, in the order in which it starts.
struct BackendsState {
    ProcessWide<OdbcState> odbc;
};

}  // namespace lingotrove
