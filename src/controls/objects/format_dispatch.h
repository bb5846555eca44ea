#pragma once

#include "controls/objects/shared_dispatch.h"
#include "platform/base/format_settings.h"

namespace lingotrove {

/// The library-wide formatting settings as a host sees them.
class TQoFormatDispatch final : public SharedDispatch {
public:
    TQoFormatDispatch();

    const MemberTable& Members() const override;
    static TFormatSettings& Subject() { return FormatSettings(); }
};

}  // namespace lingotrove
