#pragma once

#include <windows.h>

#include "platform/base/format_settings.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the class layer, in the order in which it starts.
struct PlatformState {
    ProcessWide<TFormatSettings> formatSettings{TFormatSettings::OfLocale(::GetThreadLocale())};
};

}  // namespace lingotrove
