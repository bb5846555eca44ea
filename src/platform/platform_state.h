#pragma once

#include <windows.h>

#include "platform/base/format_settings.h"
#include "platform/base/process_wide.h"
#include "platform/forms/application.h"
#include "platform/forms/printer.h"
#include "platform/forms/screen.h"
#include "platform/forms/window_class.h"

namespace lingotrove {

/// The process-wide state of the class layer, in the order in which it starts.
struct PlatformState {
    ProcessWide<TFormatSettings> formatSettings{TFormatSettings::OfLocale(::GetThreadLocale())};
    ProcessWide<PlainWindowClass> windowClass;
    ProcessWide<TScreen> screen;
    ProcessWide<TPrinter> printer;
    ProcessWide<TApplication> application;
};

}  // namespace lingotrove
