#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string_view>

#include "platform/base/handles.h"

namespace lingotrove {

using Bstr = UniqueHandle<BSTR, &::SysFreeString>;

/// Never null, not even for an empty text. An 8-bit text is read in the ANSI code page.
Bstr MakeBstr(std::wstring_view text);
Bstr MakeBstr(std::string_view text);

/// All the characters of a BSTR, which may be null and may hold NULs.
inline std::wstring_view ViewOf(BSTR text) noexcept {
    return text ? std::wstring_view(text, ::SysStringLen(text)) : std::wstring_view();
}

}  // namespace lingotrove
