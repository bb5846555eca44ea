#pragma once

#include <windows.h>

#include <oleidl.h>

#include "activex/control/ocx_control.h"

namespace lingotrove {

/// Takes a control from not active to in-place active to UI active, and back.
class InPlaceActivation {
public:
    InPlaceActivation(TOcxControl& control, IOleInPlaceActiveObject& activeObject)
        : m_control(control), m_activeObject(activeObject) {}

    bool InPlaceActive() const { return m_inPlaceActive; }

    /// The container's frame window, while the control is active in it.
    ComPtr<IOleInPlaceFrame> InPlaceFrame() const { return m_inPlaceFrame; }

    /// Carries out one of the verbs that show the control in the container's window.
    HRESULT InPlaceActivate(IOleClientSite* activeSite, LONG verb);
    void InPlaceDeactivate();
    void UIDeactivate();

    /// Lets go of the container's frame window, and then of its document window, without telling the container.
    void ReleaseWindows();

private:
    HRESULT EnterContainer(ComPtr<IOleInPlaceSite> site);
    void UIActivate();
    void SetActiveObject(IOleInPlaceActiveObject* object, const OLECHAR* name) const;

    TOcxControl& m_control;
    IOleInPlaceActiveObject& m_activeObject;
    ComPtr<IOleInPlaceFrame> m_inPlaceFrame;
    ComPtr<IOleInPlaceUIWindow> m_inPlaceUIWindow;
    bool m_inPlaceActive = false;
    bool m_uiActive = false;
};

}  // namespace lingotrove
