/*
 * Keeps lines in a vector, in the order given or sorted by the user's locale without regard to
 * case. Once `SetSorted` has ordered them, `Add` finds each place by binary search, which relies
 * on `CheckUnsorted` barring `Put` and `Insert`. Sort and search share `SortsBefore`, so they
 * agree on the order.
 */
#include "platform/base/string_list.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

bool SortsBefore(std::string_view left, std::string_view right) {
    return AnsiCompareText(left, right) < 0;
}

}  // namespace

std::string TStringList::Get(int index) const {
    return ItemAt(m_items, index).text;
}

void TStringList::Put(int index, std::string_view text) {
    CheckUnsorted();
    ItemAt(m_items, index).text = text;
}

int TStringList::Object(int index) const {
    return ItemAt(m_items, index).object;
}

void TStringList::PutObject(int index, int object) {
    ItemAt(m_items, index).object = object;
}

void TStringList::Insert(int index, std::string_view text) {
    CheckUnsorted();
    CheckIndex(index, m_items.size() + 1);
    m_items.insert(m_items.begin() + index, {std::string(text)});
}

void TStringList::Delete(int index) {
    CheckIndex(index, m_items.size());
    m_items.erase(m_items.begin() + index);
}

int TStringList::Add(std::string_view text) {
    if (!m_sorted) {
        return TStrings::Add(text);
    }

    const auto place = std::ranges::lower_bound(m_items, text, SortsBefore, &Item::text);
    const int index = static_cast<int>(place - m_items.begin());
    // The search stops at the first line not below `text`; the two are equal when `text` is not
    // below that line either.
    const bool present = place != m_items.end() && !SortsBefore(text, place->text);
    if (present && Duplicates == dupError) {
        throw EListError("String list does not allow duplicates");
    }
    // With "a" and "B" held, adding "b" gives index 1 either way: `dupIgnore` changes nothing,
    // `dupAccept` puts "b" ahead of "B".
    if (!present || Duplicates != dupIgnore) {
        m_items.insert(place, {std::string(text)});
    }
    return index;
}

void TStringList::SetSorted(bool sorted) {
    if (sorted && !m_sorted) {
        // Lines that compare equal keep their order, and duplicates already held stay, whatever
        // `Duplicates` says.
        std::ranges::stable_sort(m_items, SortsBefore, &Item::text);
    }
    m_sorted = sorted;
}

void TStringList::CheckUnsorted() const {
    if (m_sorted) {
        throw EListError("Operation not allowed on sorted string list");
    }
}

}  // namespace lingotrove
