#pragma once

#include "controls/objects/shared_dispatch.h"

namespace lingotrove {

/// The routines on language identifiers, code pages and keyboard layouts as a host sees them.
class TQoDictioUnitDispatch final : public SharedDispatch {
public:
    TQoDictioUnitDispatch();

    const MemberTable& Members() const override;
};

/// The routines on weeks and measures as a host sees them.
class TQoLXUtilUnitDispatch final : public SharedDispatch {
public:
    TQoLXUtilUnitDispatch();

    const MemberTable& Members() const override;
};

}  // namespace lingotrove
