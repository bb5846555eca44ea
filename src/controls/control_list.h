#pragma once

#include <cstdint>
#include <map>

#include "activex/automation/com_object.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The live controls of one kind, in the order of their creation. A control adds itself last in its constructor and
/// removes itself first in its destructor.
template <typename Control>
class ControlList {
public:
    static void Add(Control& control) {
        ControlList& list = Instance::Get();
        list.m_controls.emplace(++list.m_created, &control);
    }

    static void Remove(Control& control) noexcept {
        if (ControlList* const list = Instance::TryGet()) {
            std::erase_if(list->m_controls, [&](const auto& entry) { return entry.second == &control; });
        }
    }

    /// The first control that `matches` accepts, or null. It may call out: controls that are made meanwhile are not
    /// asked, nor are those destroyed, and the one being asked is kept alive.
    static ComPtr<Control> Find(auto matches) {
        const ControlList& list = Instance::Get();
        const std::uint64_t newest = list.m_created;
        for (auto next = list.m_controls.begin(); next != list.m_controls.end() && next->first <= newest;) {
            const auto [number, control] = *next;
            if (const ComPtr<Control> held(control); matches(*control)) {
                return held;
            }
            next = list.m_controls.upper_bound(number);
        }
        return nullptr;
    }

    static void ForEach(auto visit) {
        Find([&](Control& control) {
            visit(control);
            return false;
        });
    }

private:
    using Instance = ProcessWide<ControlList>;

    /// By a running number, since a new control can get the address of one that is gone.
    std::map<std::uint64_t, Control*> m_controls;
    std::uint64_t m_created = 0;
};

class TQoDictionaryOCX;
class TQoModuleOCX;
class TQoTranslatorOCX;

using DictionaryControls = ControlList<TQoDictionaryOCX>;
using ModuleControls = ControlList<TQoModuleOCX>;
using TranslatorControls = ControlList<TQoTranslatorOCX>;

}  // namespace lingotrove
