#include "activex/control/dispatch.h"

#include "activex/control/ocx_control.h"

namespace lingotrove {

TDispatch::TDispatch(TOcxControl& control)
    : InnerObject(control, control.Entry().Description, control.Entry().Library, control.Entry().DispIntfIID),
      m_control(control) {}

TComponent& TDispatch::RequireComponent() const {
    return m_control.RequireComponent();
}

}  // namespace lingotrove
