#pragma once

#include "controls/control_list.h"
#include "controls/objects/shared_objects.h"
#include "controls/registration.h"
#include "controls/translator/host_translator.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

/// The process-wide state of the controls, in the order in which it starts.
struct ControlsState {
    ProcessWide<SharedObjects> sharedObjects;
    ProcessWide<MasterTranslator> masterTranslator;
    ProcessWide<ModuleControls> moduleControls;
    ProcessWide<DictionaryControls> dictionaryControls;
    ProcessWide<TranslatorControls> translatorControls;
    ProductRegistration registration;
};

}  // namespace lingotrove
