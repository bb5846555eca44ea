#include "activex/automation/list_dispatch.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activex/automation/members.h"
#include "platform/base/lists.h"

namespace lingotrove {

TListDispatch::TListDispatch(std::string_view name, const TypeLibraryId& library, REFIID interfaceId,
                             std::vector<int> values)
    : TInPlaceDispatch(name, library, interfaceId), m_values(std::move(values)) {}

const MemberTable& TListDispatch::Members() const {
    using Self = TListDispatch;
    static const MemberTable table = TInPlaceDispatch::Members().With<Self>({
        ReadOnly(1, &Self::Count),
        Property(4, &Self::Capacity, &Self::SetCapacity),
        Property(6, &Self::Item, &Self::SetItem),
        Property(7, &Self::Item, &Self::SetItem),
        Property(8, &Self::Item, &Self::SetItem),
        Method(10, &Self::Add),
        Method(11, &Self::Insert),
        Method(12, &Self::Remove),
        Method(13, &Self::Delete),
        Method(14, &Self::Clear),
        Method(15, &Self::IndexOf),
        Method(18, &Self::Exchange),
        Method(19, &Self::Pack),
        Method(20, &Self::ObjectCookieID),
    });
    return table;
}

void TListDispatch::AddObject(ComPtr<TInPlaceDispatch> object) {
    const int identity = object->ObjectCookieID();
    m_objects.emplace(identity, std::move(object));
    m_values.push_back(identity);
}

void TListDispatch::Clear() {
    m_values.clear();
    m_objects.clear();
    m_capacity = 0;
}

int TListDispatch::Capacity() const {
    return std::max(m_capacity, Count());
}

void TListDispatch::SetCapacity(int capacity) {
    if (capacity < Count()) {
        throw EListError("List capacity out of bounds (" + std::to_string(capacity) + ")");
    }
    m_capacity = capacity;
}

Variant TListDispatch::Item(int index) const {
    const int value = ItemAt(m_values, index);
    const auto object = m_objects.find(value);
    return object != m_objects.end() ? Variant(object->second) : Variant(value);
}

void TListDispatch::SetItem(int index, int value) {
    ItemAt(m_values, index) = value;
}

int TListDispatch::Add(int value) {
    m_values.push_back(value);
    return Count() - 1;
}

void TListDispatch::Insert(int index, int value) {
    CheckIndex(index, m_values.size() + 1);
    m_values.insert(m_values.begin() + index, value);
}

int TListDispatch::Remove(int value) {
    const int index = IndexOf(value);
    if (index >= 0) {
        Delete(index);
    }
    return index;
}

void TListDispatch::Delete(int index) {
    CheckIndex(index, m_values.size());
    m_values.erase(m_values.begin() + index);
}

int TListDispatch::IndexOf(int value) const {
    const auto found = std::find(m_values.begin(), m_values.end(), value);
    return found != m_values.end() ? static_cast<int>(found - m_values.begin()) : -1;
}

void TListDispatch::Exchange(int first, int second) {
    std::swap(ItemAt(m_values, first), ItemAt(m_values, second));
}

void TListDispatch::Pack() {
    std::erase(m_values, 0);
}

}  // namespace lingotrove
