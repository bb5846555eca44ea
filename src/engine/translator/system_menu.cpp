#include "engine/translator/system_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/base/text.h"
#include "platform/base/window_info.h"

namespace lingotrove {
namespace {

constexpr int kMaxTextLength = 255;

struct StandardItem {
    UINT command;
    std::string_view text;
};

constexpr StandardItem kStandardItems[] = {
    {SC_SIZE, "&Size"},
    {SC_MOVE, "&Move"},
    {SC_MINIMIZE, "Mi&nimize"},
    {SC_MAXIMIZE, "Ma&ximize"},
    {SC_NEXTWINDOW, "&Next"},
    {SC_PREVWINDOW, "&Previous"},
    {SC_CLOSE, "&Close"},
    {SC_VSCROLL, "&Vertical Scroll"},
    {SC_HSCROLL, "&Horizontal Scroll"},
    {SC_MOUSEMENU, "&Mouse"},
    {SC_KEYMENU, "&Key"},
    {SC_ARRANGE, "&Arrange"},
    {SC_RESTORE, "&Restore"},
    {SC_TASKLIST, "&Task List"},
    {SC_SCREENSAVE, "&Screen Saver"},
    {SC_HOTKEY, "&Hot Key"},
    {SC_DEFAULT, "&Default"},
    {SC_MONITORPOWER, "&Monitor Power"},
};

}  // namespace

void SystemMenuItem::SetText(std::string_view text) const {
    std::array<char, kMaxTextLength + 1> buffer{};
    ::GetMenuStringA(Menu, Position, buffer.data(), static_cast<int>(buffer.size()), MF_BYPOSITION);
    const std::string_view present = buffer.data();
    const std::string_view accelerator = present.substr(std::min(present.find('\t'), present.size()));

    std::string whole(Truncate(std::string(text).append(accelerator), kMaxTextLength));
    MENUITEMINFOA info = MenuItemFields(MIIM_STRING);
    info.dwTypeData = whole.data();
    ::SetMenuItemInfoA(Menu, Position, TRUE, &info);
}

std::vector<SystemMenuItem> StandardSystemMenuItems(HWND window) {
    std::vector<SystemMenuItem> items;
    const HMENU menu = ::GetSystemMenu(window, FALSE);
    for (int position = 0, count = ::GetMenuItemCount(menu); position < count; ++position) {
        MENUITEMINFOA info = MenuItemFields(MIIM_ID | MIIM_FTYPE);
        if (!::GetMenuItemInfoA(menu, position, TRUE, &info) || (info.fType & MFT_SEPARATOR)) {
            continue;
        }
        const auto standard = std::ranges::find(kStandardItems, info.wID, &StandardItem::command);
        if (standard != std::end(kStandardItems)) {
            items.push_back({menu, static_cast<UINT>(position), standard->text});
        }
    }
    return items;
}

}  // namespace lingotrove
