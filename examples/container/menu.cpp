/*
 * Implements a menu item that lives in a Windows menu owned by its parent or the form. The command
 * id given by Extender identifies the item in later changes, in its removal and in clicks. Without
 * a holder, as on a windowless form, only the scriptable members remain.
 */
#include "container/menu.h"

#include <string>

namespace container {

Menu::Menu(std::string_view name, std::string_view caption, Extender& parent, HMENU holder)
    : Extender("Menu", name, &parent), m_holder(holder) {
    Field("Caption", caption, [this](const Arguments& arguments) {
        std::wstring text = Wide(arguments.Last().Text());
        MENUITEMINFOW change{};
        change.fMask = MIIM_STRING;
        change.dwTypeData = text.data();
        // "-" stands for a separator and is never shown as text.
        if (text != L"-") {
            Change(change);
        }
    });
    if (m_holder) {
        ::AppendMenuW(m_holder, caption == "-" ? MF_SEPARATOR : MF_STRING, CommandId(), Wide(caption).c_str());
        ::DrawMenuBar(FormWindow());
    }
}

HMENU Menu::Popup() {
    if (m_holder && !m_popup) {
        // Once attached to the item, the popup belongs to it, and DeleteMenu destroys both.
        m_popup = ::CreatePopupMenu();
        MENUITEMINFOW change{};
        change.fMask = MIIM_SUBMENU;
        change.hSubMenu = m_popup;
        Change(change);
    }
    return m_popup;
}

void Menu::Unload() {
    const ComPtr<Menu> alive(this);
    // Unloads the items inside first, while the popup that holds them still exists.
    Extender::Unload();
    if (m_holder) {
        ::DeleteMenu(std::exchange(m_holder, nullptr), CommandId(), MF_BYCOMMAND);
    }
}

void Menu::Change(MENUITEMINFOW change) const {
    if (m_holder) {
        change.cbSize = sizeof change;
        ::SetMenuItemInfoW(m_holder, CommandId(), FALSE, &change);
        ::DrawMenuBar(FormWindow());
    }
}

}  // namespace container
