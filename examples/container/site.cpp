#include "container/site.h"

#include <olectl.h>

namespace container {

Site::Site(const LateBound& extender, bool designing) : m_extender(extender) {
    Field(DISPID_AMBIENT_USERMODE, !designing).Field(DISPID_AMBIENT_UIDEAD, false);
    Field(DISPID_AMBIENT_DISPLAYNAME, extender.Get("Name")).Field(DISPID_AMBIENT_LOCALEID, ::GetUserDefaultLCID());
    Field(DISPID_AMBIENT_BACKCOLOR, ::GetSysColor(COLOR_BTNFACE));
    Field(DISPID_AMBIENT_FORECOLOR, ::GetSysColor(COLOR_BTNTEXT));
}

HRESULT Site::GetContainer(IOleContainer** form) {
    *form = nullptr;
    return Guarded([&] { *form = Require<IOleContainer>(m_extender.Get("Parent").Dispatch()).Detach(); });
}

HRESULT Site::GetExtendedControl(IDispatch** extender) {
    *extender = ComPtr<IDispatch>(m_extender.Dispatch()).Detach();
    return S_OK;
}

}  // namespace container
