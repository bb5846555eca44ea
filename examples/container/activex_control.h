#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "container/events.h"
#include "container/extender.h"
#include "container/site.h"

namespace container {

/// An embedded control that is invisible at run time. Calls that the extender does not answer go to the control.
class ActiveXControl final : public Extender {
public:
    ActiveXControl(const Value& control, std::string_view name, Extender& form);

    /// Gives the control its site, then has it load what `Save` gave, or start anew when that is empty.
    void Load(bool designing, std::string_view saved);
    /// The control's properties as a form file would hold them.
    std::string Save() const;
    void SetDesigning(bool designing);
    void Unload() override;

    /// Replaces the handler of an event.
    ActiveXControl& On(const std::string& event, Handler handler);

    /// The control itself, without the extender; `Query` reaches its other interfaces.
    Value Control() const { return m_control; }
    ComPtr<IUnknown> EmbeddedObject() override { return Query<IUnknown>(m_control.Get()); }

private:
    ComPtr<IDispatch> Fallback() const override { return m_control; }

    ComPtr<IDispatch> m_control;
    ComPtr<Site> m_site;
    std::unique_ptr<Events> m_events;
};

}  // namespace container
