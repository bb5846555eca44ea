#include <windows.h>

#include <olectl.h>

#include <memory>
#include <tuple>

#include "activex/server/server.h"
#include "controls/entry/library_state.h"
#include "controls/entry/runtime_cleanup.h"
#include "platform/base/guard.h"

using namespace lingotrove;

namespace {

constinit std::unique_ptr<LibraryState> library;

/// The boundary of an export that needs the library. The first of them starts it, which DllMain must not do: starting
/// initialises OLE, and that cannot be done under the loader lock.
template <typename Result, typename Body>
Result Serve(Result failure, Body body) noexcept {
    return Guard(failure, [&] {
        if (!library) {
            library = std::make_unique<LibraryState>();
        }
        return body();
    });
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* processEnding) {
    if (reason == DLL_PROCESS_DETACH) {
        if (processEnding) {
            // Other threads have been ended wherever they stood, and the libraries that stopping calls may be gone.
            std::ignore = library.release();
        } else {
            library.reset();
            ReleaseCompilerRuntime();
        }
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
    return Serve(E_UNEXPECTED, [&] { return GetClassObject(classId, iid, object); });
}

STDAPI DllCanUnloadNow() {
    return CanUnloadNow() ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    return Serve(SELFREG_E_CLASS, [] { return RegisterTable().RegisterAll(); });
}

STDAPI DllUnregisterServer() {
    return Serve(SELFREG_E_CLASS, [] { return RegisterTable().UnregisterAll(); });
}

/// Only the low byte of `id` counts.
STDAPI_(ParameterResult) DllSetRegisterParameter(DWORD id, const char* value) {
    return Serve(ParameterResult::Failed, [&] { return SetRegisterParameter(LOBYTE(id), value); });
}
