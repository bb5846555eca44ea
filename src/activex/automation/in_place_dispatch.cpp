#include "activex/automation/in_place_dispatch.h"

#include <cstdint>

#include "activex/automation/late_binding.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

TInPlaceDispatch::TInPlaceDispatch(std::string_view name, const TypeLibraryId& library, REFIID interfaceId)
    : ComObject(name, library, interfaceId) {
    ProcessWide<LiveDispatches>::Get().emplace(ObjectCookieID(), this);
}

TInPlaceDispatch::~TInPlaceDispatch() {
    if (LiveDispatches* const live = ProcessWide<LiveDispatches>::TryGet()) {
        live->erase(ObjectCookieID());
    }
}

int TInPlaceDispatch::ObjectCookieID() const noexcept {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(this));
}

IUnknown* TInPlaceDispatch::FindInterface(REFIID iid) noexcept {
    return iid == InterfaceId() && iid != IID_NULL ? this : ComObject::FindInterface(iid);
}

TInPlaceDispatch* TInPlaceDispatch::FindClaimed(IDispatch* object) {
    const std::optional<int> identity = ClaimedIdentity(object);
    const LiveDispatches& live = ProcessWide<LiveDispatches>::Get();
    const auto found = identity ? live.find(*identity) : live.end();
    return found != live.end() ? found->second : nullptr;
}

}  // namespace lingotrove
