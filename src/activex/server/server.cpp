/*
 * Answers the host's questions to the library: for a class factory, whether it may be unloaded,
 * and for a registration parameter.
 */
#include "activex/server/server.h"

#include "activex/server/class_factory.h"
#include "activex/server/register_table.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

HRESULT GetClassObject(REFCLSID classId, REFIID iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    const ComPtr<IClassFactory> factory = CreateClassFactory(classId);
    return factory ? factory->QueryInterface(iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

bool CanUnloadNow() noexcept {
    // TryGet gives null if the table was never made, which means no locks; asking must not create
    // it.
    const auto* table = ProcessWide<TOleRegisterTable>::TryGet();
    return !ModuleLock::AnyHeld() && (!table || table->LockCount == 0);
}

ParameterResult SetRegisterParameter(BYTE id, const char* value) {
    if (id != 0) {
        return ParameterResult::Unknown;
    }
    // Takes effect at the next RegisterAll; null selects the module's own folder.
    RegisterTable().HelpDir = value ? value : "";
    return ParameterResult::Done;
}

}  // namespace lingotrove
