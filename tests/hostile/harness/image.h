#pragma once

#include <windows.h>

namespace lingotrove::test {

/// What stands at an offset of a loaded library.
template <typename T>
T* InImage(HMODULE library, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(library) + offset);
}

inline const IMAGE_OPTIONAL_HEADER& ImageHeader(HMODULE library) {
    return InImage<IMAGE_NT_HEADERS>(library, InImage<IMAGE_DOS_HEADER>(library, 0)->e_lfanew)->OptionalHeader;
}

}  // namespace lingotrove::test
