#pragma once

#include <windows.h>

#include <oleauto.h>
#include <wrl/client.h>

#include <string>

namespace lingotrove {

using Microsoft::WRL::ComPtr;

/// The name under which a host shows the class of an object; empty when the object does not tell.
std::string GetObjectTypeName(IDispatch* object);

/// A control as the host's code sees it: the extender that its container wraps round it, else its own automation
/// object. Null when it has neither.
ComPtr<IDispatch> GetExtendedDispatch(IUnknown* object);

}  // namespace lingotrove
