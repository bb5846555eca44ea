#include "activex/control/ole_object.h"

#include <ole2.h>
#include <olectl.h>

#include "activex/control/control_interfaces.h"
#include "activex/control/frame.h"
#include "activex/control/himetric.h"

namespace lingotrove {

STDMETHODIMP TOleObject::SetClientSite(IOleClientSite* site) {
    return Serve(E_FAIL, [&] {
        HostSites& sites = Control().Sites;
        sites.ClientSite = ComPtr<IOleClientSite>(site);
        sites.AmbientDispatch = Query<IDispatch>(site);
        if (sites.AmbientDispatch) {
            Control().AmbientChanged(DISPID_UNKNOWN);
        }
        // While it answered for the ambients the host may have set another site.
        const ComPtr<IOleClientSite> client = sites.ClientSite;
        sites.InPlaceSite = Query<IOleInPlaceSite>(client.Get());
        sites.ControlSite = Query<IOleControlSite>(client.Get());
        sites.SimpleFrameSite = Query<ISimpleFrameSite>(client.Get());
        if (!client) {
            Control().ReleaseHost();
        }
        return S_OK;
    });
}

STDMETHODIMP TOleObject::GetClientSite(IOleClientSite** site) {
    return AnswerInterface(site, Control().Sites.ClientSite);
}

STDMETHODIMP TOleObject::Close(DWORD saveOption) {
    return Serve(E_FAIL, [&] {
        if (saveOption != OLECLOSE_NOSAVE) {
            if (const auto client = Control().Sites.ClientSite) {
                client->SaveObject();
            }
            if (m_adviseHolder) {
                m_adviseHolder->SendOnSave();
            }
        }
        Control().Frame().ShowFrame(false);
        if (m_adviseHolder) {
            m_adviseHolder->SendOnClose();
        }
        Control().Interfaces().Activation.InPlaceDeactivate();
        Control().ReleaseHost();
        return S_OK;
    });
}

STDMETHODIMP TOleObject::DoVerb(LONG verb, MSG*, IOleClientSite* activeSite, LONG, HWND parent, const RECT*) {
    return Serve(E_FAIL, [&] {
        if (verb <= 0) {
            return RunVerb(verb, activeSite, parent);
        }
        const HRESULT result = RunVerb(OLEIVERB_PRIMARY, activeSite, parent);
        return FAILED(result) ? result : OLEOBJ_S_INVALIDVERB;
    });
}

HRESULT TOleObject::RunVerb(LONG verb, IOleClientSite* activeSite, HWND parent) {
    switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_PROPERTIES:
        return Control().ShowPropertyPages(parent);
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE:
    case OLEIVERB_INPLACEACTIVATE:
        return Control().Interfaces().Activation.InPlaceActivate(activeSite, verb);
    case OLEIVERB_HIDE:
        Control().Frame().ShowFrame(false);
        return S_OK;
    case OLEIVERB_DISCARDUNDOSTATE:
        return S_OK;
    default:
        return E_NOTIMPL;
    }
}

STDMETHODIMP TOleObject::EnumVerbs(IEnumOLEVERB** verbs) {
    return verbs ? ::OleRegEnumVerbs(ClassID(), verbs) : E_POINTER;
}

STDMETHODIMP TOleObject::GetUserType(DWORD form, LPOLESTR* userType) {
    return userType ? ::OleRegGetUserType(ClassID(), form, userType) : E_POINTER;
}

STDMETHODIMP TOleObject::GetMiscStatus(DWORD aspect, DWORD* status) {
    return status ? ::OleRegGetMiscStatus(ClassID(), aspect, status) : E_POINTER;
}

STDMETHODIMP TOleObject::SetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) {
        return E_NOTIMPL;
    }
    if (!size) {
        return E_POINTER;
    }
    return Serve(E_FAIL, [&] {
        SIZE pixels = HimetricToPixels(*size);
        Control().AdjustExtent(pixels);
        TOcxFrame& frame = Control().Frame();
        RECT bounds{0, 0, pixels.cx, pixels.cy};
        ::OffsetRect(&bounds, frame.Bounds().Left, frame.Bounds().Top);

        const auto site = Control().Sites.InPlaceSite;
        if (site && Control().Interfaces().Activation.InPlaceActive()) {
            site->OnPosRectChange(&bounds);
        } else {
            frame.SetBoundsRect(bounds);
        }
        return S_OK;
    });
}

STDMETHODIMP TOleObject::GetExtent(DWORD aspect, SIZEL* size) {
    return Control().Interfaces().ViewObject.GetExtent(aspect, -1, nullptr, size);
}

STDMETHODIMP TOleObject::Advise(IAdviseSink* sink, DWORD* connection) {
    if (!sink || !connection) {
        return E_POINTER;
    }
    const HRESULT made = m_adviseHolder ? S_OK : ::CreateOleAdviseHolder(m_adviseHolder.GetAddressOf());
    return FAILED(made) ? made : m_adviseHolder->Advise(sink, connection);
}

STDMETHODIMP TOleObject::Unadvise(DWORD connection) {
    return Serve(E_FAIL, [&] { return m_adviseHolder ? m_adviseHolder->Unadvise(connection) : E_FAIL; });
}

STDMETHODIMP TOleObject::EnumAdvise(IEnumSTATDATA** connections) {
    return m_adviseHolder && connections ? m_adviseHolder->EnumAdvise(connections)
                                         : Answer(connections, nullptr, E_FAIL);
}

}  // namespace lingotrove
