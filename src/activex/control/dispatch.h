#pragma once

#include "activex/automation/automation_object.h"
#include "activex/automation/com_errors.h"
#include "activex/automation/com_object.h"

namespace lingotrove {

class TComponent;
class TOcxControl;

/// The automation object of a control, which lives inside the control. A descendant supplies the members:
///
///     TQoDictionary& Subject() const { return Component<TQoDictionary>(); }
///     const MemberTable& Members() const override;
class TDispatch : public InnerObject<AutomationObject> {
public:
    explicit TDispatch(TOcxControl& control);

    /// The control, as the class that it was registered with or a base of that.
    template <typename T = TOcxControl>
    T& Control() const {
        return static_cast<T&>(m_control);
    }

    /// The control's component, as the class that it was made as or a base of that. When the control has none, the
    /// member that asks ends with E_FAIL.
    template <typename T = TComponent>
    T& Component() const {
        return static_cast<T&>(RequireComponent());
    }

private:
    TComponent& RequireComponent() const;

    TOcxControl& m_control;
};

}  // namespace lingotrove
