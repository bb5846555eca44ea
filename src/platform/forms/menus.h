#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/base/handles.h"
#include "platform/components/component.h"

namespace lingotrove {

class TMenu;
class TMenuItem;

/// A menu or one of its items: either owns the items below it.
class TMenuNode : public TComponent {
public:
    ~TMenuNode() override;

    /// Appends an item; the caption "-" makes a separator.
    TMenuItem& Add(std::string_view name, std::string_view caption);

    /// The menu that holds the items below this node.
    HMENU Handle();

protected:
    virtual TMenu& Menu() = 0;
    virtual HMENU CreateHandle() { return ::CreatePopupMenu(); }

private:
    UniqueMenu m_handle;
};

class TMenuItem final : public TMenuNode {
public:
    TMenuItem(TMenu& menu, HMENU parent, UINT command, std::string_view caption);
    ~TMenuItem() override;

    std::string_view ClassName() const override { return "TMenuItem"; }
    const PropertyTable& Properties() const override;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string_view caption);

    std::string Hint;

protected:
    TMenu& Menu() override { return m_menu; }
    HMENU CreateHandle() override;

private:
    TMenu& m_menu;
    HMENU m_parent;
    UINT m_command;
    std::string m_caption;
};

class TMenu : public TMenuNode {
public:
    std::string_view ClassName() const override { return "TMenu"; }

    /// Shows a change where the menu is always in view.
    virtual void Redraw() {}

protected:
    TMenu& Menu() override { return *this; }

private:
    friend class TMenuNode;

    UINT m_lastCommand = 0;
};

/// A menu bar; `TCustomForm::SetMenu` shows it.
class TMainMenu : public TMenu {
public:
    ~TMainMenu() override { AttachTo(nullptr); }

    std::string_view ClassName() const override { return "TMainMenu"; }

    void Redraw() override;

protected:
    HMENU CreateHandle() override { return ::CreateMenu(); }

private:
    friend class TCustomForm;

    void AttachTo(HWND window);

    HWND m_window = nullptr;
};

class TPopupMenu : public TMenu {
public:
    std::string_view ClassName() const override { return "TPopupMenu"; }
};

}  // namespace lingotrove
