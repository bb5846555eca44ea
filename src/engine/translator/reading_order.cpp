#include "engine/translator/reading_order.h"

#include "platform/base/window_info.h"

namespace lingotrove {
namespace {

constexpr LONG kRightToLeftExStyle = WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
constexpr UINT kRightToLeftMenuType = MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;

void CopyStyles(HWND window, LONG styleBits, WindowStyles source) {
    ChangeWindowStyle(window, GWL_EXSTYLE, kRightToLeftExStyle, source.ExStyle);
    ChangeWindowStyle(window, GWL_STYLE, styleBits, source.Style);
}

}  // namespace

std::optional<WindowStyles> GetWindowStyles(HWND window) {
    if (!window) {
        return std::nullopt;
    }
    return WindowStyles{::GetWindowLongA(window, GWL_STYLE), ::GetWindowLongA(window, GWL_EXSTYLE)};
}

void SetWindowReadingOrder(HWND window, LONG styleBits, TQoReadingOrder order) {
    CopyStyles(window, styleBits,
               order == qoroRightToLeft ? WindowStyles{styleBits, kRightToLeftExStyle} : WindowStyles{});
}

void RestoreWindowReadingOrder(HWND window, LONG styleBits, WindowStyles native) {
    CopyStyles(window, styleBits, native);
}

void SetMenuReadingOrder(HMENU menu, TQoReadingOrder order) {
    MENUITEMINFOA item = MenuItemFields(MIIM_FTYPE);
    if (!menu || !::GetMenuItemInfoA(menu, 0, TRUE, &item)) {
        return;
    }
    const UINT wanted =
        order == qoroRightToLeft ? item.fType | kRightToLeftMenuType : item.fType & ~kRightToLeftMenuType;
    if (wanted != item.fType) {
        item.fType = wanted;
        ::SetMenuItemInfoA(menu, 0, TRUE, &item);
    }
}

}  // namespace lingotrove
