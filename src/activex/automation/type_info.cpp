#include "activex/automation/type_info.h"

namespace lingotrove {

HRESULT GetRegTypeInfo(const TypeLibraryId& library, REFGUID type, ComPtr<ITypeInfo>& info) noexcept {
    info.Reset();
    ComPtr<ITypeLib> typeLibrary;
    const HRESULT loaded = ::LoadRegTypeLib(library.Id, library.Major, library.Minor, 0, &typeLibrary);
    return FAILED(loaded) ? loaded : typeLibrary->GetTypeInfoOfGuid(type, &info);
}

}  // namespace lingotrove
