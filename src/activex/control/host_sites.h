#pragma once

#include <windows.h>

#include <ocidl.h>

#include "activex/automation/com_object.h"

namespace lingotrove {

/// The faces of the container's site for a control; each is null when there is no site or the site lacks it.
/// The host can take them away during any call into it, so a caller works with a copy.
struct HostSites {
    ComPtr<IOleClientSite> ClientSite;
    ComPtr<IDispatch> AmbientDispatch;
    ComPtr<IOleInPlaceSite> InPlaceSite;
    ComPtr<IOleControlSite> ControlSite;
    ComPtr<ISimpleFrameSite> SimpleFrameSite;
};

}  // namespace lingotrove
