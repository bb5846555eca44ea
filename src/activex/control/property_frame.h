#pragma once

#include <windows.h>

#include <olectl.h>

#include <span>
#include <string_view>

#include "platform/base/handles.h"

namespace lingotrove {

/// The system's dialog of property pages, which is looked for once, when it is first wanted.
class PropertyFrame {
public:
    /// Shows the pages for an object and waits until the user closes them. E_NOTIMPL when the system has no such
    /// dialog.
    HRESULT Show(HWND owner, std::string_view caption, IUnknown& object, std::span<CLSID> pages);

private:
    using Function = decltype(&::OleCreatePropertyFrame);

    void Find();

    bool m_searched = false;
    UniqueLibrary m_library;
    Function m_function = nullptr;
};

}  // namespace lingotrove
