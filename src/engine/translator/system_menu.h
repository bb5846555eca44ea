#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace lingotrove {

/// One of the items that Windows itself puts into system menus.
struct SystemMenuItem {
    HMENU Menu = nullptr;
    UINT Position = 0;
    std::string_view EnglishText;

    /// Replaces the text and keeps the accelerator that the menu shows behind it.
    void SetText(std::string_view text) const;
};

/// Those in the system menu of a window, in their order.
std::vector<SystemMenuItem> StandardSystemMenuItems(HWND window);

}  // namespace lingotrove
