#include "platform/base/window_info.h"

#include <array>

#include "platform/base/text.h"

namespace lingotrove {

bool IsOfClass(HWND window, std::string_view className) {
    std::array<char, 64> name{};
    ::GetClassNameA(window, name.data(), name.size());
    return SameText(name.data(), className);
}

WINDOWPLACEMENT PlacementOf(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    return placement;
}

bool ChangeWindowStyle(HWND window, int index, DWORD mask, DWORD bits) {
    const auto present = static_cast<DWORD>(::GetWindowLongA(window, index));
    const DWORD wanted = (present & ~mask) | (bits & mask);
    if (wanted == present) {
        return false;
    }
    ::SetWindowLongA(window, index, static_cast<LONG>(wanted));
    return true;
}

MENUITEMINFOA MenuItemFields(UINT mask) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

}  // namespace lingotrove
