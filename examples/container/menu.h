#pragma once

#include <string_view>

#include "container/extender.h"

namespace container {

/// An item of a form's menu, with a `Caption`; the caption "-" makes a separator.
class Menu final : public Extender {
public:
    /// `holder` is the menu that shows the item, or null on a windowless form.
    Menu(std::string_view name, std::string_view caption, Extender& parent, HMENU holder);

    /// The menu that drops down from this item, made when it is first asked for.
    HMENU Popup();
    void Unload() override;

private:
    void Change(MENUITEMINFOW change) const;

    HMENU m_holder;
    /// Belongs to `m_holder`.
    HMENU m_popup = nullptr;
};

}  // namespace container
