#pragma once

#include <windows.h>

#include <span>
#include <string_view>

namespace lingotrove {

// What is asked of, or done to, any window or menu, whether or not it is one of ours.

/// The class name is compared without regard to case.
bool IsOfClass(HWND window, std::string_view className);

WINDOWPLACEMENT PlacementOf(HWND window);

/// Replaces the bits of `mask` in `GWL_STYLE` or `GWL_EXSTYLE`, and tells whether that changed any.
bool ChangeWindowStyle(HWND window, int index, DWORD mask, DWORD bits);

/// A window that lies in the same parent as another, by its rectangle in the parent's client area.
struct Neighbour {
    RECT Bounds{};
    bool IsGroupBox = false;
};

/// How far right `item` can reach without moving: up to the first neighbour on its row (one that overlaps it
/// vertically and does not lie wholly to its left), within the frame of a group box that spans it and overlaps it
/// and of any neighbour that contains it, and up to `edge`. Less than the item's right edge where it already covers
/// a neighbour.
LONG ReachBeside(const RECT& item, std::span<const Neighbour> neighbours, LONG edge);

/// The widest that a child window can be made without moving it, by `ReachBeside` among its visible siblings and
/// within its parent's client area; a window that is no child is not held back.
int WidestBeside(HWND window);

/// An empty description of a menu item, for reading or writing the fields of `mask`.
MENUITEMINFOA MenuItemFields(UINT mask);

}  // namespace lingotrove
