#include "activex/control/property_frame.h"

#include <array>
#include <string>
#include <utility>

#include "platform/base/module.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// The controls' old run-time library, and the one that has taken the dialog over from it.
constexpr std::array kLibraries{"OC30.DLL", "OLEAUT32.DLL"};

constexpr UINT kOffset = 16;
constexpr std::size_t kLongestCaption = 255;

}  // namespace

HRESULT PropertyFrame::Show(HWND owner, std::string_view caption, IUnknown& object, std::span<CLSID> pages) {
    if (!std::exchange(m_searched, true)) {
        Find();
    }
    if (!m_function) {
        return E_NOTIMPL;
    }
    const std::wstring title = ToWide(caption).substr(0, kLongestCaption);
    IUnknown* objects = &object;
    return m_function(owner, kOffset, kOffset, title.c_str(), 1, &objects, pages.size(), pages.data(), 0, 0, nullptr);
}

void PropertyFrame::Find() {
    for (const char* name : kLibraries) {
        UniqueLibrary library = LoadSystemLibrary(name);
        m_function = library ? FindEntryPoint<Function>(library.get(), "OleCreatePropertyFrame") : nullptr;
        if (m_function) {
            m_library = std::move(library);
            return;
        }
    }
}

}  // namespace lingotrove
