#include "activex/host/host_objects.h"

#include <ocidl.h>

#include "activex/automation/bstr.h"
#include "activex/automation/com_object.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

ComPtr<ITypeInfo> TypeInfoOf(IDispatch& object) {
    ComPtr<ITypeInfo> info;
    const auto provider = Query<IProvideClassInfo>(&object);
    const HRESULT result = provider ? provider->GetClassInfo(&info) : object.GetTypeInfo(0, 0, &info);
    return SUCCEEDED(result) ? info : nullptr;
}

ComPtr<IDispatch> ExtenderOf(IUnknown* object) {
    ComPtr<IOleClientSite> site;
    if (const auto embedded = Query<IOleObject>(object); !embedded || FAILED(embedded->GetClientSite(&site))) {
        return nullptr;
    }
    ComPtr<IDispatch> extender;
    const auto controlSite = Query<IOleControlSite>(site.Get());
    return controlSite && SUCCEEDED(controlSite->GetExtendedControl(&extender)) ? extender : nullptr;
}

}  // namespace

std::string GetObjectTypeName(IDispatch* object) {
    const ComPtr<ITypeInfo> info = object ? TypeInfoOf(*object) : nullptr;
    BSTR documented = nullptr;
    if (!info || FAILED(info->GetDocumentation(MEMBERID_NIL, &documented, nullptr, nullptr, nullptr))) {
        return {};
    }
    const Bstr owner(documented);
    const std::wstring_view name = ViewOf(documented);
    return ToAnsi(name.starts_with(L'_') ? name.substr(1) : name);
}

ComPtr<IDispatch> GetExtendedDispatch(IUnknown* object) {
    ComPtr<IDispatch> extender = ExtenderOf(object);
    return extender ? extender : Query<IDispatch>(object);
}

}  // namespace lingotrove
