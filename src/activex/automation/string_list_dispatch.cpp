#include "activex/automation/string_list_dispatch.h"

#include <optional>
#include <utility>

#include "activex/automation/members.h"
#include "platform/base/string_list.h"

namespace lingotrove {
namespace {

// Only a list that is held in memory can be sorted. On any other these do nothing.

std::optional<bool> Sorted(const TStrings& strings) {
    const auto* const list = dynamic_cast<const TStringList*>(&strings);
    return list ? std::optional(list->Sorted()) : std::nullopt;
}

void SetSorted(TStrings& strings, bool sorted) {
    if (auto* const list = dynamic_cast<TStringList*>(&strings)) {
        list->SetSorted(sorted);
    }
}

TDuplicates Duplicates(const TStrings& strings) {
    const auto* const list = dynamic_cast<const TStringList*>(&strings);
    return list ? list->Duplicates : dupIgnore;
}

void SetDuplicates(TStrings& strings, TDuplicates duplicates) {
    if (auto* const list = dynamic_cast<TStringList*>(&strings)) {
        list->Duplicates = duplicates;
    }
}

int SetValue(TStrings& strings, std::string_view name, std::string_view value) {
    strings.SetValue(name, value);
    return 0;
}

}  // namespace

TStringListDispatch::TStringListDispatch(std::string_view name, const TypeLibraryId& library, REFIID interfaceId,
                                         std::shared_ptr<TStrings> list)
    : TInPlaceDispatch(name, library, interfaceId), m_list(std::move(list)) {}

const MemberTable& TStringListDispatch::Members() const {
    static const MemberTable table = TInPlaceDispatch::Members().With<TStringListDispatch>({
        ReadOnly(1, &TStrings::Count),
        Property(2, &Sorted, &SetSorted),
        Property(3, &Duplicates, &SetDuplicates),
        Property(5, &TStrings::Object, &TStrings::PutObject),
        Property(7, &TStrings::Get, &TStrings::Put),
        Property(8, &TStrings::Get, &TStrings::Put),
        Property(9, &TStrings::Get, &TStrings::Put),
        Method(10, &TStrings::Add),
        Method(11, &TStrings::Insert),
        Method(12, &TStrings::Delete),
        Method(13, &TStrings::Delete),
        Method(14, &TStrings::Clear),
        Method(15, &TStrings::IndexOf),
        Method(16, &TStrings::Value),
        Method(20, &TInPlaceDispatch::ObjectCookieID),
        Method(21, &TStrings::Value),
        Method(22, &SetValue),
        Method(23, &TStrings::IndexOfName),
        Method(24, &TStrings::SaveToFile),
        Method(25, &TStrings::LoadFromFile),
    });
    return table;
}

void TStringListDispatch::CheckReady() {
    if (!m_list) {
        throw Exception("List object cannot be NULL");
    }
}

}  // namespace lingotrove
