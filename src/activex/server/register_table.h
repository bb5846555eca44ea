#pragma once

#include <windows.h>

#include <unknwn.h>

#include <string>
#include <string_view>
#include <vector>

#include "activex/automation/type_info.h"

namespace lingotrove {

/// The registration record of one control class: constant data that lives as long as the library.
struct TOleRegisterEntry {
    /// `&CreateControl<TheControlClass, TheAutomationClass>`
    ComPtr<IUnknown> (*Create)(const TOleRegisterEntry& entry);
    CLSID ClassID;
    IID DispIntfIID;
    IID EventIID;
    std::string_view ProgID;
    std::string_view Description;  ///< also the source of the control's automation exceptions
    TypeLibraryId Library;
    int ToolboxBitmapID;  ///< 0 for a class that is not registered as an insertable control
    DWORD MiscStatus;
};

/// The registration record of one property page. What `DispID` and `Text` mean is up to the page's class.
struct TPropertyPageRegisterEntry {
    /// `&CreatePage<ThePageClass>`
    ComPtr<IUnknown> (*Create)(const TPropertyPageRegisterEntry& entry);
    CLSID ClassID;
    IID ObjectIID;  ///< what the controls that the page can edit answer to
    std::string_view Description;
    DISPID DispID;
    std::string_view Text;
};

/// The classes that the server offers, in the order in which they are registered.
class TOleRegisterTable {
public:
    /// The records are not copied.
    void AddControl(const TOleRegisterEntry& entry) { m_controls.push_back(&entry); }
    void AddPage(const TPropertyPageRegisterEntry& entry) { m_pages.push_back(&entry); }

    const TOleRegisterEntry* FindControl(REFCLSID classId) const;
    const TPropertyPageRegisterEntry* FindPage(REFCLSID classId) const;

    /// Writes every class's keys and registers the module's type library. A failure does not stop the rest; the result
    /// is then SELFREG_E_CLASS or SELFREG_E_TYPELIB.
    HRESULT RegisterAll() const;

    /// Removes every class's keys, of which none need be there. The type library stays registered.
    HRESULT UnregisterAll() const;

    /// Where the type library's help file is; the module's own folder when empty.
    std::string HelpDir;

    /// The locks that the host has taken through a class factory.
    int LockCount = 0;

private:
    std::vector<const TOleRegisterEntry*> m_controls;
    std::vector<const TPropertyPageRegisterEntry*> m_pages;
};

TOleRegisterTable& RegisterTable();

}  // namespace lingotrove
