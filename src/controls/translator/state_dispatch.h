#pragma once

#include <memory>

#include "activex/automation/in_place_dispatch.h"

namespace lingotrove {

class TQoBidirectionalState;

/// What mirroring has done to one control, as a host sees it. It shares the record, so a host can keep it.
class TQoBiDirectionalStateDispatch final : public TInPlaceDispatch {
public:
    TQoBiDirectionalStateDispatch(std::shared_ptr<TQoBidirectionalState> state, ComPtr<IDispatch> control);

    const MemberTable& Members() const override;
    TQoBidirectionalState& Subject() const { return *m_state; }

private:
    std::shared_ptr<TQoBidirectionalState> m_state;
    ComPtr<IDispatch> m_control;
};

}  // namespace lingotrove
