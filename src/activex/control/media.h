#pragma once

#include <windows.h>

#include <objidl.h>

#include "activex/control/ocx_control.h"

namespace lingotrove {

/// The clipboard format of a property record, which also marks the storages that hold one.
CLIPFORMAT PropsetFormat();

/// Makes, or empties, the stream of a storage that holds the property record, and marks the storage with the format.
HRESULT CreateContentsStream(IStorage& storage, ComPtr<IStream>& stream);

// The results of these tell of a medium that is of no use. A save or a load that fails raises.

/// Saves a control into a storage or a stream, whichever `kinds` allows, in that order. The medium is made here
/// when it is empty; otherwise it is the caller's.
HRESULT SaveToMedium(TOcxControl& control, DWORD kinds, STGMEDIUM& medium);

HRESULT LoadFromStorage(TOcxControl& control, IStorage* storage);
HRESULT LoadFromMedium(TOcxControl& control, const STGMEDIUM& medium);

}  // namespace lingotrove
