#pragma once

#include <memory>
#include <string_view>

#include "activex/automation/in_place_dispatch.h"
#include "platform/base/strings.h"

namespace lingotrove {

/// A list of strings as a host sees it.
class TStringListDispatch final : public TInPlaceDispatch {
public:
    /// A list inside another object is passed as an aliasing pointer, which keeps that object alive.
    TStringListDispatch(std::string_view name, const TypeLibraryId& library, REFIID interfaceId,
                        std::shared_ptr<TStrings> list);

    const MemberTable& Members() const override;
    TStrings& Subject() const { return *m_list; }

private:
    void CheckReady() override;
    bool RunsMethodsOnPut() const override { return true; }

    std::shared_ptr<TStrings> m_list;
};

}  // namespace lingotrove
