#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "activex/automation/in_place_dispatch.h"

namespace lingotrove {

/// A list of 32-bit values as a host sees it. A value can stand for an object that the list holds.
class TListDispatch final : public TInPlaceDispatch {
public:
    TListDispatch(std::string_view name, const TypeLibraryId& library, REFIID interfaceId,
                  std::vector<int> values = {});

    const MemberTable& Members() const override;

    /// Appends the object's identity, for which the host then gets the object itself.
    void AddObject(ComPtr<TInPlaceDispatch> object);

    /// Empties the list and releases its objects.
    void Clear();

private:
    bool RunsMethodsOnPut() const override { return true; }

    int Count() const { return static_cast<int>(m_values.size()); }
    int Capacity() const;
    void SetCapacity(int capacity);
    Variant Item(int index) const;
    void SetItem(int index, int value);

    int Add(int value);
    void Insert(int index, int value);
    int Remove(int value);
    void Delete(int index);
    int IndexOf(int value) const;
    void Exchange(int first, int second);
    void Pack();

    std::vector<int> m_values;

    /// The host can put any number into the list, so a value is looked up here and never used as an address.
    std::unordered_map<int, ComPtr<TInPlaceDispatch>> m_objects;

    /// Only remembered: nothing is allocated on the host's word.
    int m_capacity = 0;
};

}  // namespace lingotrove
