#pragma once

#include <ocidl.h>

#include "container/scriptable.h"

namespace container {

/// What an embedded control knows of its form. Its automation members are the ambient properties.
class Site final : public Implements<IOleControlSite, Implements<IOleClientSite, Scriptable>> {
public:
    Site(const LateBound& extender, bool designing);

    STDMETHODIMP SaveObject() override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD /*assign*/, DWORD /*which*/, IMoniker** /*moniker*/) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** form) override;
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL /*shown*/) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL /*lock*/) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch** extender) override;
    STDMETHODIMP TransformCoords(POINTL* /*himetric*/, POINTF* /*own*/, DWORD /*flags*/) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* /*message*/, DWORD /*modifiers*/) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL /*gained*/) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

private:
    Value m_extender;
};

}  // namespace container
