#pragma once

#include "activex/control/control_interface.h"

namespace lingotrove {

/// Through this the container places and deactivates a control.
class TOleInPlaceObject final : public ControlInterface<IOleInPlaceObject> {
public:
    using ControlInterface::ControlInterface;

    /// S_FALSE, with null, while the frame has no window.
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
    STDMETHODIMP ReactivateAndUndo() override;
};

/// What the container's frame and document windows know of a control that is UI active.
class TOleInPlaceActiveObject final : public ControlInterface<IOleInPlaceActiveObject> {
public:
    using ControlInterface::ControlInterface;

    /// S_OK, also with null while the frame has no window.
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_FALSE; }
    STDMETHODIMP ResizeBorder(const RECT* border, IOleInPlaceUIWindow*, BOOL isFrameWindow) override;
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
};

}  // namespace lingotrove
