#pragma once

#include "activex/control/control_interface.h"

namespace lingotrove {

/// Through this the container draws a control and asks its size.
class TViewObject2 final : public ControlInterface<IViewObject2> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds, const RECTL*,
                      BOOL(CALLBACK*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override { return S_FALSE; }
    STDMETHODIMP Freeze(DWORD aspect, LONG, void*, DWORD* key) override;
    STDMETHODIMP Unfreeze(DWORD key) override;
    STDMETHODIMP SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
    STDMETHODIMP GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size) override;

private:
    DWORD m_frozenAspects = 0;  ///< only remembered: the picture never changes by itself
};

}  // namespace lingotrove
