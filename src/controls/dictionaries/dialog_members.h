#pragma once

#include "activex/automation/member_table.h"

namespace lingotrove {

/// A table for `TQoDictionaryDispatch`, with the members added that open the library's own dialogs on its dictionary.
MemberTable WithDialogMembers(const MemberTable& table);

}  // namespace lingotrove
