#pragma once

#include <windows.h>

#include <oleauto.h>

#include "activex/automation/com_object.h"

namespace lingotrove {

/// The library's references to the shared objects, each of which is made when it is first asked for.
struct SharedObjects {
    ComPtr<IDispatch> Format;
    ComPtr<IDispatch> Dictio;
    ComPtr<IDispatch> LXUtil;
};

/// The formatting settings, and the conversions that go by them.
ComPtr<IDispatch> QoGetFormatDispatch();

/// The routines on language identifiers, code pages and keyboard layouts.
ComPtr<IDispatch> QoGetDictioDispatch();

/// The routines on weeks and measures.
ComPtr<IDispatch> QoGetLXUtilDispatch();

}  // namespace lingotrove
