#pragma once

#include "platform/base/errors.h"

namespace lingotrove {

/// A failure of localization.
class EQoLingo : public Exception {
public:
    using Exception::Exception;
};

}  // namespace lingotrove
