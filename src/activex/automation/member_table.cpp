#include "activex/automation/member_table.h"

#include <algorithm>

namespace lingotrove {

void MemberTable::Add(const MemberInfo& member) {
    std::erase_if(m_members, [&](const MemberInfo& known) { return known.Id == member.Id; });
    m_members.insert(PlaceOf(member.Id), member);
}

const MemberInfo* MemberTable::Find(DISPID id) const noexcept {
    const auto place = PlaceOf(id);
    return place != end() && place->Id == id ? &*place : nullptr;
}

std::vector<MemberInfo>::const_iterator MemberTable::PlaceOf(DISPID id) const noexcept {
    return std::partition_point(begin(), end(), [id](const MemberInfo& member) { return member.Id < id; });
}

}  // namespace lingotrove
