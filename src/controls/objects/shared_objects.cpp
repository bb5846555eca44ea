/*
 * Makes each shared object on first request and gives later callers the same one, kept in a
 * process-wide record.
 */
#include "controls/objects/shared_objects.h"

#include "controls/objects/format_dispatch.h"
#include "controls/objects/routine_dispatches.h"
#include "platform/base/process_wide.h"

namespace lingotrove {
namespace {

// The member pointer picks the field to fill, so one routine serves all three getters. A filled
// slot is not replaced here.
template <typename Object>
ComPtr<IDispatch> Share(ComPtr<IDispatch> SharedObjects::*slot) {
    ComPtr<IDispatch>& kept = ProcessWide<SharedObjects>::Get().*slot;
    if (!kept) {
        kept = MakeCom<Object>();
    }
    return kept;
}

}  // namespace

ComPtr<IDispatch> QoGetFormatDispatch() {
    return Share<TQoFormatDispatch>(&SharedObjects::Format);
}

ComPtr<IDispatch> QoGetDictioDispatch() {
    return Share<TQoDictioUnitDispatch>(&SharedObjects::Dictio);
}

ComPtr<IDispatch> QoGetLXUtilDispatch() {
    return Share<TQoLXUtilUnitDispatch>(&SharedObjects::LXUtil);
}

}  // namespace lingotrove
