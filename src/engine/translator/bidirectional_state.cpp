#include "engine/translator/bidirectional_state.h"

#include <utility>

namespace lingotrove {

bool TQoBidirectionalState::MarkFlipped(bool flipped) {
    if (std::exchange(Flipped, flipped) == flipped) {
        return false;
    }
    ReadingOrder = flipped ? qoroRightToLeft : qoroLeftToRight;
    return true;
}

BidirectionalStateList::Item BidirectionalStateList::Find(const ObjectIdentity& control) const {
    const auto found = m_byControl.find(control.Key());
    return found == m_byControl.end() ? nullptr : found->second;
}

void BidirectionalStateList::Add(Item state) {
    if (m_byControl.emplace(state->Control.Key(), state).second) {
        m_items.push_back(std::move(state));
    }
}

void BidirectionalStateList::DropDestroyed() {
    std::erase_if(m_byControl, [](const auto& each) { return each.second->Control.IsDestroyed(); });
    std::erase_if(m_items, [](const Item& state) { return state->Control.IsDestroyed(); });
}

void BidirectionalStateList::Clear() {
    // Releasing a host object can call back in, so the list is empty before the first one goes.
    const std::vector<Item> released = std::exchange(m_items, {});
    m_byControl.clear();
}

}  // namespace lingotrove
