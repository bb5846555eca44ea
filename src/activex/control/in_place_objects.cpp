#include "activex/control/in_place_objects.h"

#include <ole2.h>

#include "activex/control/control_interfaces.h"
#include "activex/control/frame.h"

namespace lingotrove {

STDMETHODIMP TOleInPlaceObject::GetWindow(HWND* window) {
    const HWND frame = Control().Frame().Handle();
    return Answer(window, frame, frame ? S_OK : S_FALSE);
}

STDMETHODIMP TOleInPlaceObject::InPlaceDeactivate() {
    return Serve(E_FAIL, [&] {
        Control().Interfaces().Activation.InPlaceDeactivate();
        return S_OK;
    });
}

STDMETHODIMP TOleInPlaceObject::UIDeactivate() {
    return Serve(E_FAIL, [&] {
        Control().Interfaces().Activation.UIDeactivate();
        return S_OK;
    });
}

STDMETHODIMP TOleInPlaceObject::SetObjectRects(const RECT* position, const RECT* /*clip*/) {
    if (!position) {
        return E_POINTER;
    }
    return Serve(E_FAIL, [&] {
        Control().Frame().SetBoundsRect(*position);
        return S_OK;
    });
}

STDMETHODIMP TOleInPlaceObject::ReactivateAndUndo() {
    return Serve(E_FAIL, [&] {
        return Control().Interfaces().Activation.InPlaceActivate(Control().Sites.ClientSite.Get(), OLEIVERB_SHOW);
    });
}

STDMETHODIMP TOleInPlaceActiveObject::GetWindow(HWND* window) {
    return Answer(window, Control().Frame().Handle());
}

STDMETHODIMP TOleInPlaceActiveObject::ResizeBorder(const RECT* border, IOleInPlaceUIWindow*, BOOL isFrameWindow) {
    return isFrameWindow ? Control().Interfaces().InPlaceObject.SetObjectRects(border, nullptr) : S_OK;
}

}  // namespace lingotrove
