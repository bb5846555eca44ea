#pragma once

#include <windows.h>

#include <oleauto.h>
#include <wrl/client.h>

namespace lingotrove {

using Microsoft::WRL::ComPtr;

struct TypeLibraryId {
    GUID Id{};
    WORD Major = 0;
    WORD Minor = 0;
};

/// The description of an interface or class in a registered type library. After a failure `info` is null.
HRESULT GetRegTypeInfo(const TypeLibraryId& library, REFGUID type, ComPtr<ITypeInfo>& info) noexcept;

}  // namespace lingotrove
