#pragma once

#include "platform/components/component.h"

namespace lingotrove {

/// A translator as the dictionary that it is bound to knows it. One that is destroyed counts as unbound.
class TQoDictionaryListener : public TComponent {
public:
    virtual void DictionaryChanged(bool languageChanged, bool localeChanged) = 0;

    /// The dictionary is closing or being destroyed, and can answer no more lookups.
    virtual void UnBind() = 0;
};

}  // namespace lingotrove
