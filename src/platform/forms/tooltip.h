#pragma once

#include <string>

#include "platform/base/handles.h"

namespace lingotrove {

/// A window that shows `text` while the mouse rests on `tool`.
UniqueWindow CreateTooltip(HWND tool, std::string text);

}  // namespace lingotrove
