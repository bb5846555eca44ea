#include <windows.h>

#include <objbase.h>

#include <thread>

#include <gmock/gmock.h>

#include "end_to_end/environment.h"

namespace lingotrove::test {
namespace {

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

TEST(Exports, StartTheLibraryAtTheFirstCallAndUnloadingStopsIt) {
    // A new thread is one on which nobody else has initialised OLE.
    std::thread([] {
        LoadUseAndUnload();
        LoadUseAndUnload();
    }).join();
}

}  // namespace
}  // namespace lingotrove::test
