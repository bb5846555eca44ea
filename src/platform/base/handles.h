#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace lingotrove {

template <auto Close>
struct Closer {
    template <typename Handle>
    void operator()(Handle handle) const noexcept {
        Close(handle);
    }
};

/// Owns a handle that is null when there is none.
template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

template <typename Handle>
using UniqueGdiObject = UniqueHandle<Handle, &::DeleteObject>;

using UniqueKernelHandle = UniqueHandle<HANDLE, &::CloseHandle>;
using UniqueGlobalMemory = UniqueHandle<HGLOBAL, &::GlobalFree>;
using UniqueRegistryKey = UniqueHandle<HKEY, &::RegCloseKey>;
using UniqueLibrary = UniqueHandle<HMODULE, &::FreeLibrary>;
using UniqueWindow = UniqueHandle<HWND, &::DestroyWindow>;
using UniqueMenu = UniqueHandle<HMENU, &::DestroyMenu>;
using UniqueDC = UniqueHandle<HDC, &::DeleteDC>;

}  // namespace lingotrove
