/*
 * Loads the built library by hand, calls its exports through GetProcAddress and checks what is
 * left behind after FreeLibrary. One test follows OLE on a fresh thread, where it starts with the
 * first class request and stops at the unload. The other follows a window class and the thread
 * local slots of the process. Both run two rounds, so the second meets whatever the first left
 * behind.
 */
#include <windows.h>

#include <objbase.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "../../src/controls/type_library/identifiers.h"
#include "end_to_end/environment.h"

namespace lingotrove::test {
namespace {

// The parameter types are deduced from the arguments and nothing checks them against the export,
// so pass exactly what it takes: 256 goes as an int, a literal as a const char*.
template <typename Result, typename... Parameters>
Result Call(HMODULE library, const char* name, Parameters... arguments) {
    void* const entryPoint = reinterpret_cast<void*>(::GetProcAddress(library, name));
    return reinterpret_cast<Result(WINAPI*)(Parameters...)>(entryPoint)(arguments...);
}

bool ThreadHasOle() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    return SUCCEEDED(::CoGetApartmentType(&type, &qualifier));
}

void LoadUseAndUnload() {
    HMODULE library = ::LoadLibraryA(LibraryPath().c_str());
    ASSERT_TRUE(library);
    for (const char* name : {"DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer",
                             "DllSetRegisterParameter", "lpfnFrameWindowProc"}) {
        ASSERT_TRUE(::GetProcAddress(library, name)) << name;
    }
    // This question must not start OLE by itself; the class request below does, even though it
    // fails.
    EXPECT_EQ(Call<HRESULT>(library, "DllCanUnloadNow"), S_OK);
    EXPECT_FALSE(ThreadHasOle());

    void* object = nullptr;
    EXPECT_EQ(Call<HRESULT>(library, "DllGetClassObject", &GUID_NULL, &IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_TRUE(ThreadHasOle());
    EXPECT_EQ(Call<int>(library, "DllSetRegisterParameter", 256, "C:\\Help"), 0);
    EXPECT_EQ(Call<int>(library, "DllSetRegisterParameter", 1, "C:\\Help"), 2);

    ::FreeLibrary(library);
    EXPECT_FALSE(::GetModuleHandleA(LibraryPath().c_str()));
    EXPECT_FALSE(ThreadHasOle());
}

// Takes slots until none is left and then frees them all again, so the result is the number that
// was free and a leaked slot lowers it by one.
int FreeThreadLocalSlots() {
    std::vector<DWORD> slots;
    for (DWORD slot = ::TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = ::TlsAlloc()) {
        slots.push_back(slot);
    }
    return std::ranges::count_if(slots, &::TlsFree);
}

/// Has a control fail a call, since an exception is what makes the compiler's run time take a slot.
void LoadFailAndUnload() {
    HMODULE library = ::LoadLibraryA(LibraryPath().c_str());
    {
        // The block releases the factory and the control before DllCanUnloadNow is asked, which
        // has to find nothing in use.
        ComPtr<IClassFactory> factory;
        Check(Call<HRESULT>(library, "DllGetClassObject", &kTranslatorIds.Class, &IID_IClassFactory,
                            factory.GetAddressOf()));
        ComPtr<IDispatch> translator;
        Check(factory->CreateInstance(nullptr, IID_PPV_ARGS(translator.GetAddressOf())));
        DISPPARAMS none{};
        EXPECT_EQ(translator->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYPUT, &none, nullptr, nullptr, nullptr),
                  DISP_E_BADPARAMCOUNT);
    }
    EXPECT_EQ(Call<HRESULT>(library, "DllCanUnloadNow"), S_OK);
    ::FreeLibrary(library);
    WNDCLASSA windowClass{};
    EXPECT_FALSE(::GetClassInfoA(library, "_OCX_TOCXFrameWrapper", &windowClass));
}

TEST(Exports, UnloadingLeavesNoWindowClassAndNoThreadLocalSlotBehind) {
    // The system's own libraries take theirs in the first round.
    LoadFailAndUnload();
    const int slots = FreeThreadLocalSlots();
    LoadFailAndUnload();
    EXPECT_EQ(FreeThreadLocalSlots(), slots);
}

TEST(Exports, StartTheLibraryAtTheFirstCallAndUnloadingStopsIt) {
    // A new thread is one on which nobody else has initialised OLE.
    std::thread([] {
        LoadUseAndUnload();
        LoadUseAndUnload();
    }).join();
}

}  // namespace
}  // namespace lingotrove::test
