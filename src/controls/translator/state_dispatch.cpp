/*
 * Exposes a control's mirroring record to the host as an automation object with numbered members.
 * The object shares the record with the translator and also holds a reference to the control it
 * belongs to.
 */
#include "controls/translator/state_dispatch.h"

#include <utility>

#include "activex/automation/members.h"
#include "controls/type_library/library.h"
#include "engine/translator/bidirectional_state.h"

namespace lingotrove {

TQoBiDirectionalStateDispatch::TQoBiDirectionalStateDispatch(std::shared_ptr<TQoBidirectionalState> state,
                                                             ComPtr<IDispatch> control)
    : TInPlaceDispatch("TQoBiDirectionalState object", kTypeLibrary, kBidirectionalStateIid),
      m_state(std::move(state)),
      m_control(std::move(control)) {}

// The reading order, the flipped mark and the original place lead straight to the shared record,
// so a value that a handler sets is what the translator works with next. The control can only be
// read.
const MemberTable& TQoBiDirectionalStateDispatch::Members() const {
    static const MemberTable table = TInPlaceDispatch::Members().With<TQoBiDirectionalStateDispatch>({
        Method(58, &TInPlaceDispatch::ObjectCookieID),
        Property(85, &TQoBidirectionalState::ReadingOrder),
        ReadOnly(210, &TQoBiDirectionalStateDispatch::m_control),
        Property(211, &TQoBidirectionalState::Flipped),
        Property(212, &TQoBidirectionalState::OriginalLeft),
    });
    return table;
}

}  // namespace lingotrove
