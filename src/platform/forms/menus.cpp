#include "platform/forms/menus.h"

#include "platform/base/errors.h"
#include "platform/base/window_info.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

constexpr std::string_view kSeparator = "-";

}  // namespace

TMenuNode::~TMenuNode() {
    // Each item takes itself out, so that no menu is destroyed together with the one above it.
    DestroyComponents();
}

TMenuItem& TMenuNode::Add(std::string_view name, std::string_view caption) {
    auto& item = Create<TMenuItem>(Menu(), Handle(), ++Menu().m_lastCommand, caption);
    item.Name = name;
    Menu().Redraw();
    return item;
}

HMENU TMenuNode::Handle() {
    if (!m_handle) {
        m_handle.reset(CreateHandle());
    }
    if (!m_handle) {
        throw EOutOfResources("Failed to create a menu. Out of resources");
    }
    return m_handle.get();
}

TMenuItem::TMenuItem(TMenu& menu, HMENU parent, UINT command, std::string_view caption)
    : m_menu(menu), m_parent(parent), m_command(command), m_caption(caption) {
    ::AppendMenuA(parent, caption == kSeparator ? MF_SEPARATOR : MF_STRING, command, m_caption.c_str());
}

TMenuItem::~TMenuItem() {
    ::RemoveMenu(m_parent, m_command, MF_BYCOMMAND);
}

const PropertyTable& TMenuItem::Properties() const {
    static const PropertyTable table = TMenuNode::Properties().With({
        Published("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption),
        Published("Hint", &TMenuItem::Hint),
    });
    return table;
}

void TMenuItem::SetCaption(std::string_view caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;

    // The other flags of the type, such as the reading order, stay.
    MENUITEMINFOA info = MenuItemFields(MIIM_FTYPE);
    ::GetMenuItemInfoA(m_parent, m_command, FALSE, &info);
    info.fMask |= MIIM_STRING;
    info.fType = (info.fType & ~MFT_SEPARATOR) | (caption == kSeparator ? MFT_SEPARATOR : 0);
    info.dwTypeData = m_caption.data();
    ::SetMenuItemInfoA(m_parent, m_command, FALSE, &info);
    m_menu.Redraw();
}

HMENU TMenuItem::CreateHandle() {
    MENUITEMINFOA info = MenuItemFields(MIIM_SUBMENU);
    info.hSubMenu = TMenuNode::CreateHandle();
    ::SetMenuItemInfoA(m_parent, m_command, FALSE, &info);
    return info.hSubMenu;
}

void TMainMenu::Redraw() {
    if (m_window) {
        ::DrawMenuBar(m_window);
    }
}

void TMainMenu::AttachTo(HWND window) {
    if (m_window) {
        ::SetMenu(m_window, nullptr);
    }
    m_window = window;
    if (window) {
        ::SetMenu(window, Handle());
    }
}

}  // namespace lingotrove
