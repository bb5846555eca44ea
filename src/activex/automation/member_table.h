#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "activex/automation/arguments.h"
#include "activex/automation/variant.h"

namespace lingotrove {

class AutomationObject;

/// One way to call a member: its get, its put, or the method that it is.
struct Accessor {
    static constexpr std::size_t kAnyNumber = 0xFFFF;

    std::function<Variant(AutomationObject&, const Arguments&)> Run;
    std::size_t RequiredArguments = 0;
    std::size_t AllArguments = 0;
};

/// One member of a dispinterface.
struct MemberInfo {
    DISPID Id = DISPID_UNKNOWN;
    bool IsMethod = false;
    Accessor Get;  ///< also runs a method
    Accessor Put;  ///< has nothing to run for a method or a read-only property
};

template <typename Self>
struct MemberOf;

/// The members of an automation class.
class MemberTable {
public:
    /// The table of the derived class `Self`. A row with the dispid of an inherited member replaces it.
    template <typename Self>
    MemberTable With(std::initializer_list<MemberOf<Self>> rows) const {
        MemberTable table = *this;
        for (const MemberInfo& member : rows) {
            table.Add(member);
        }
        return table;
    }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    const MemberInfo* Find(DISPID id) const noexcept;

private:
    void Add(const MemberInfo& member);
    std::vector<MemberInfo>::const_iterator PlaceOf(DISPID id) const noexcept;

    std::vector<MemberInfo> m_members;  ///< by dispid
};

}  // namespace lingotrove
