#pragma once

#include <windows.h>

#include <string_view>

namespace lingotrove::test {

/// Saves what the screen shows of a window when the run is `script/test --pictures`; otherwise does nothing.
void SavePicture(HWND window, std::string_view name);

}  // namespace lingotrove::test
