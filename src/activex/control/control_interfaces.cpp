#include "activex/control/control_interfaces.h"

#include <utility>

namespace lingotrove {

IUnknown* ControlInterfaces::Find(REFIID iid) noexcept {
    const std::pair<REFIID, IUnknown*> objects[]{
        {IID_IOleInPlaceObject, &InPlaceObject},
        {IID_IOleInPlaceActiveObject, &InPlaceActiveObject},
        {IID_IViewObject2, &ViewObject},
        {IID_IViewObject, &ViewObject},
        {IID_IConnectionPointContainer, &ConnectionPoints},
        {IID_IDataObject, &DataObject},
        {IID_IOleObject, &OleObject},
        {IID_IPersistStreamInit, &PersistStreamInit},
        {IID_IPersistStorage, &PersistStorage},
        {IID_IPersist, &PersistStorage},
        {IID_IOleControl, &OleControl},
        {IID_IProvideClassInfo, &ProvideClassInfo},
        {IID_ISpecifyPropertyPages, &SpecifyPropertyPages},
        {IID_IPerPropertyBrowsing, &PerPropertyBrowsing},
        {IID_IRunnableObject, &RunnableObject},
    };
    for (const auto& [id, object] : objects) {
        if (id == iid) {
            return object;
        }
    }
    return nullptr;
}

void ControlInterfaces::ReleaseHostObjects() {
    HostSites& sites = Control.Sites;
    sites.AmbientDispatch.Reset();
    OleObject.ReleaseAdviseHolder();
    DataObject.ReleaseAdviseHolder();
    sites.ClientSite.Reset();
    sites.InPlaceSite.Reset();
    Activation.ReleaseWindows();
    sites.SimpleFrameSite.Reset();
    sites.ControlSite.Reset();
    ConnectionPoints.DisconnectAll();
}

}  // namespace lingotrove
