#pragma once

#include "activex/control/activation.h"
#include "activex/control/connection_points.h"
#include "activex/control/data_object.h"
#include "activex/control/in_place_objects.h"
#include "activex/control/ole_control.h"
#include "activex/control/ole_object.h"
#include "activex/control/persistence.h"
#include "activex/control/property_browsing.h"
#include "activex/control/view_object.h"

namespace lingotrove {

/// The OLE interface objects of one control, and the activation state that several of them share.
struct ControlInterfaces {
    explicit ControlInterfaces(TOcxControl& control) : Control(control) {}

    /// The object for an interface, without a reference, or null.
    IUnknown* Find(REFIID iid) noexcept;

    /// Lets go of every object of the host's, in the order in which containers expect a control to release them.
    void ReleaseHostObjects();

    TOcxControl& Control;
    TProvideClassInfo ProvideClassInfo{Control};
    TOleObject OleObject{Control};
    TPersistStorage PersistStorage{Control};
    TPersistStreamInit PersistStreamInit{Control};
    TViewObject2 ViewObject{Control};
    TOleInPlaceObject InPlaceObject{Control};
    TOleInPlaceActiveObject InPlaceActiveObject{Control};
    TOleControl OleControl{Control};
    TRunnableObject RunnableObject{Control};
    TSpecifyPropertyPages SpecifyPropertyPages{Control};
    TPerPropertyBrowsing PerPropertyBrowsing{Control};
    TDataObject DataObject{Control};
    TConnectionPointContainer ConnectionPoints{Control};
    InPlaceActivation Activation{Control, InPlaceActiveObject};
};

}  // namespace lingotrove
