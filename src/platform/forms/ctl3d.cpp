#include "platform/forms/ctl3d.h"

#include "platform/base/module.h"

namespace lingotrove {
namespace {

constexpr DWORD kAllControls = 0xFFFF;

template <typename... Arguments>
bool Call(const UniqueLibrary& library, const char* name, Arguments... arguments) {
    const auto function = library ? FindEntryPoint<BOOL(WINAPI*)(Arguments...)>(library.get(), name) : nullptr;
    return function && function(arguments...);
}

}  // namespace

Ctl3DScope::Ctl3DScope(HWND dialog) : m_library(LoadSystemLibrary("CTL3D32.DLL")) {
    if (!Call(m_library, "Ctl3dRegister", ThisModule())) {
        m_library.reset();
    }
    Call(m_library, "Ctl3dSubclassDlgEx", dialog, kAllControls);
    Call(m_library, "Ctl3dAutoSubclass", ThisModule());
}

Ctl3DScope::~Ctl3DScope() {
    Call(m_library, "Ctl3dUnAutoSubclass");
    Call(m_library, "Ctl3dUnregister", ThisModule());
}

}  // namespace lingotrove
