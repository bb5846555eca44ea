#pragma once

#include <windows.h>

#include <string_view>

namespace lingotrove {

// What is asked of, or done to, any window or menu, whether or not it is one of ours.

/// The class name is compared without regard to case.
bool IsOfClass(HWND window, std::string_view className);

WINDOWPLACEMENT PlacementOf(HWND window);

/// Replaces the bits of `mask` in `GWL_STYLE` or `GWL_EXSTYLE`, and tells whether that changed any.
bool ChangeWindowStyle(HWND window, int index, DWORD mask, DWORD bits);

/// An empty description of a menu item, for reading or writing the fields of `mask`.
MENUITEMINFOA MenuItemFields(UINT mask);

}  // namespace lingotrove
