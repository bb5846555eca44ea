#pragma once

#include "controls/dictionaries/dictionary_control.h"
#include "controls/dictionaries/dictionary_dispatch.h"

namespace lingotrove {

/// The control of a dictionary that asks the host for everything through events.
class TQoUserDictionaryOCX final : public TQoDictionaryOCX {
public:
    using TQoDictionaryOCX::TQoDictionaryOCX;

private:
    void CreateComponent() override;
};

using TQoUserDictionaryDispatch = TQoDictionaryDispatch;

}  // namespace lingotrove
