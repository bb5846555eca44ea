#pragma once

#include <vector>

#include "activex/automation/com_object.h"
#include "platform/base/lists.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The live controls of one kind, in the order of their creation. A control adds itself last in its constructor and
/// removes itself first in its destructor.
template <typename Control>
class ControlList {
public:
    static void Add(Control& control) { Instance::Get().m_controls.push_back(&control); }

    static void Remove(Control& control) noexcept {
        if (ControlList* const list = Instance::TryGet()) {
            std::erase(list->m_controls, &control);
        }
    }

    /// The first control that `matches` accepts, or null. It may call out: controls that are made meanwhile are not
    /// asked, nor are those destroyed, and the one being asked is kept alive.
    static ComPtr<Control> Find(auto matches) {
        const std::vector<Control*>& live = Instance::Get().m_controls;
        for (Control* const control : std::vector(live)) {
            if (const ComPtr<Control> held(Contains(live, control) ? control : nullptr); held && matches(*control)) {
                return held;
            }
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

    std::vector<Control*> m_controls;
};

class TQoDictionaryOCX;
class TQoModuleOCX;
class TQoTranslatorOCX;

using DictionaryControls = ControlList<TQoDictionaryOCX>;
using ModuleControls = ControlList<TQoModuleOCX>;
using TranslatorControls = ControlList<TQoTranslatorOCX>;

}  // namespace lingotrove
