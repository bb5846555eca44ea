#include "activex/control/activation.h"

#include <ole2.h>

#include <utility>

#include "activex/control/frame.h"
#include "platform/base/guard.h"

namespace lingotrove {

HRESULT InPlaceActivation::InPlaceActivate(IOleClientSite* activeSite, LONG verb) {
    if (!activeSite) {
        return E_INVALIDARG;
    }
    HostSites& sites = m_control.Sites;
    if (!sites.InPlaceSite) {
        sites.InPlaceSite = Query<IOleInPlaceSite>(activeSite);
    }
    if (!sites.InPlaceSite) {
        return E_NOINTERFACE;
    }
    if (const HRESULT entered = m_inPlaceActive ? S_OK : EnterContainer(sites.InPlaceSite); entered != S_OK) {
        return entered;
    }
    m_control.Frame().ShowFrame(true);
    if (verb == OLEIVERB_UIACTIVATE) {
        UIActivate();
    }
    if (const auto client = sites.ClientSite) {
        client->ShowObject();
    }
    return S_OK;
}

HRESULT InPlaceActivation::EnterContainer(ComPtr<IOleInPlaceSite> site) {
    if (const HRESULT allowed = site->CanInPlaceActivate(); allowed != S_OK) {
        return allowed == S_FALSE ? S_FALSE : E_FAIL;
    }
    if (const HRESULT begun = site->OnInPlaceActivate(); FAILED(begun)) {
        return begun;
    }
    m_inPlaceActive = true;

    HWND parent = nullptr;
    site->GetWindow(&parent);
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof frameInfo;
    const HRESULT context =
        site->GetWindowContext(m_inPlaceFrame.ReleaseAndGetAddressOf(), m_inPlaceUIWindow.ReleaseAndGetAddressOf(),
                               &position, &clip, &frameInfo);
    if (FAILED(context)) {
        InPlaceDeactivate();
        return context;
    }

    Guard([&] {
        m_control.Frame().SetParentWindow(parent);
        m_control.Frame().SetBoundsRect(position);
        m_control.AmbientChanged(DISPID_UNKNOWN);
    });
    site->DiscardUndoState();
    return S_OK;
}

void InPlaceActivation::InPlaceDeactivate() {
    if (!m_inPlaceActive) {
        return;
    }
    UIDeactivate();
    // The container may have answered that with a deactivation of its own.
    if (!std::exchange(m_inPlaceActive, false)) {
        return;
    }
    ReleaseWindows();
    if (const auto site = m_control.Sites.InPlaceSite) {
        site->OnInPlaceDeactivate();
    }
}

void InPlaceActivation::ReleaseWindows() {
    m_inPlaceFrame.Reset();
    m_inPlaceUIWindow.Reset();
}

void InPlaceActivation::UIActivate() {
    if (std::exchange(m_uiActive, true)) {
        return;
    }
    if (const auto site = m_control.Sites.InPlaceSite) {
        site->OnUIActivate();
    }
    m_control.Frame().SetFocus();
    SetActiveObject(&m_activeObject, L"Lingotrove Visual Basic Edition");
}

void InPlaceActivation::UIDeactivate() {
    if (!std::exchange(m_uiActive, false)) {
        return;
    }
    SetActiveObject(nullptr, nullptr);
    if (const auto site = m_control.Sites.InPlaceSite) {
        site->OnUIDeactivate(FALSE);
    }
}

void InPlaceActivation::SetActiveObject(IOleInPlaceActiveObject* object, const OLECHAR* name) const {
    for (const auto& window : {ComPtr<IOleInPlaceUIWindow>(m_inPlaceFrame), m_inPlaceUIWindow}) {
        if (window) {
            window->SetActiveObject(object, name);
        }
    }
}

}  // namespace lingotrove
