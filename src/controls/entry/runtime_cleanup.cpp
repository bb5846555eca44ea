#include "controls/entry/runtime_cleanup.h"

#include <windows.h>

namespace lingotrove {

using TlsAllocator = DWORD(WINAPI*)();

// The run time tells nobody which slot it took, so the linker routes its one call of TlsAlloc through this file.
extern const TlsAllocator kSystemTlsAlloc asm("___real__imp__TlsAlloc@0");
extern const TlsAllocator kRoutedTlsAlloc asm("___wrap__imp__TlsAlloc@0");

/// `__gnu_cxx::__freeres`, which no header declares.
void FreeExceptionReserve() noexcept asm("__ZN9__gnu_cxx9__freeresEv");

namespace {

constinit DWORD runtimeSlot = TLS_OUT_OF_INDEXES;

DWORD WINAPI AllocateRuntimeSlot() {
    runtimeSlot = kSystemTlsAlloc();
    return runtimeSlot;
}

}  // namespace

constinit const TlsAllocator kRoutedTlsAlloc = &AllocateRuntimeSlot;

void ReleaseCompilerRuntime() noexcept {
    FreeExceptionReserve();
    if (runtimeSlot != TLS_OUT_OF_INDEXES) {
        ::TlsFree(runtimeSlot);
    }
}

}  // namespace lingotrove
