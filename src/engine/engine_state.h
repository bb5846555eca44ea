#pragma once

#include "engine/dictionary/registry.h"
#include "engine/locale/euro.h"
#include "engine/text/keyboard.h"
#include "engine/translator/control_module.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the engine, in the order in which it starts.
struct EngineState {
    ProcessWide<TQoEuro> euroMode{qoeNormal};
    ProcessWide<TQoModules> modules{std::make_unique<TQoControlModule>()};
    ProcessWide<SavedKeyboardLayout> keyboardLayout;
    ProcessWide<TQoDictionaries> dictionaries;
};

}  // namespace lingotrove
