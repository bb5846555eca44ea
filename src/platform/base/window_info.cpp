/*
 * Answers questions about windows and prepares structures for Win32 calls. Its largest part works
 * out how wide a child window can grow to the right: `WidestBeside` gathers the visible siblings
 * in the parent's client coordinates, and `ReachBeside` finds the nearest limit among them by
 * arithmetic on rectangles.
 */
#include "platform/base/window_info.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "platform/base/text.h"

namespace lingotrove {

bool IsOfClass(HWND window, std::string_view className) {
    std::array<char, 64> name{};
    ::GetClassNameA(window, name.data(), name.size());
    return SameText(name.data(), className);
}

WINDOWPLACEMENT PlacementOf(HWND window) {
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be set before the call, which fails otherwise.
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    return placement;
}

bool ChangeWindowStyle(HWND window, int index, DWORD mask, DWORD bits) {
    const auto present = static_cast<DWORD>(::GetWindowLongA(window, index));
    // Only bits under `mask` change: with 1100 present, mask 0110 and bits 0010, the result is
    // 1010.
    const DWORD wanted = (present & ~mask) | (bits & mask);
    if (wanted == present) {
        return false;
    }
    ::SetWindowLongA(window, index, static_cast<LONG>(wanted));
    return true;
}

namespace {

RECT BoundsInParent(HWND window, HWND parent) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

bool IsGroupBox(HWND window) {
    // The button type is a number in the low bits, not a set of flags, so it is masked out and
    // compared whole.
    return IsOfClass(window, "button") && (::GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Contains(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

}  // namespace

LONG ReachBeside(const RECT& item, std::span<const Neighbour> neighbours, LONG edge) {
    // A frame is drawn inside the edge of its rectangle, and an item that reached the edge would paint over it.
    const LONG frame = ::GetSystemMetrics(SM_CXEDGE);
    LONG reach = edge;
    for (const auto& [bounds, isGroupBox] : neighbours) {
        // Neighbours that share no row with the item, or end at or before its left side, cannot
        // limit it. Edges that merely touch do not count as sharing a row.
        if (bounds.top >= item.bottom || item.top >= bounds.bottom || bounds.right <= item.left) {
            continue;
        }
        const bool spans = bounds.left <= item.left && item.right <= bounds.right;
        // A group box holds the item if it covers its width, even when the item sticks out above
        // or below; other windows must enclose it entirely.
        const bool holds = spans && (isGroupBox || Contains(bounds, item));
        // With an edge of 300, a holding box that ends at 200 and a frame of 2, the reach is 198;
        // a neighbour starting at 120 lowers it to 120.
        reach = std::min(reach, holds ? bounds.right - frame : bounds.left);
    }
    return reach;
}

int WidestBeside(HWND window) {
    const HWND parent = ::GetAncestor(window, GA_PARENT);
    // `GetAncestor` gives the desktop for a top-level window, so the style is tested too; such a
    // window has no limit.
    if (!(::GetWindowLongA(window, GWL_STYLE) & WS_CHILD) || !parent) {
        return std::numeric_limits<int>::max();
    }
    std::vector<Neighbour> neighbours;
    for (HWND sibling = ::GetWindow(parent, GW_CHILD); sibling; sibling = ::GetWindow(sibling, GW_HWNDNEXT)) {
        // The sibling's own style bit is read, so siblings still count while their parent is
        // hidden.
        if (sibling != window && (::GetWindowLongA(sibling, GWL_STYLE) & WS_VISIBLE)) {
            neighbours.push_back({BoundsInParent(sibling, parent), IsGroupBox(sibling)});
        }
    }
    RECT client{};
    ::GetClientRect(parent, &client);
    const RECT item = BoundsInParent(window, parent);
    // The reach is a position in the parent; taking off the item's left side makes it a width.
    return ReachBeside(item, neighbours, client.right) - item.left;
}

MENUITEMINFOA MenuItemFields(UINT mask) {
    MENUITEMINFOA info{};
    // The menu functions tell the structure's version by this size, so it must be set before use.
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

}  // namespace lingotrove
