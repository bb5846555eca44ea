#pragma once

#include <windows.h>

#include <unknwn.h>

#include "activex/automation/com_object.h"

namespace lingotrove {

/// The factory for a class of the registration table; null when the table has no such class.
ComPtr<IClassFactory> CreateClassFactory(REFCLSID classId);

}  // namespace lingotrove
