#pragma once

#include <span>
#include <vector>

#include "activex/control/control_interface.h"

namespace lingotrove {

/// The sinks of one outgoing interface. A cookie is the number of a slot, counted from 1.
class TConnectionPoint final : public ControlInterface<IConnectionPoint> {
public:
    struct Connection {
        ComPtr<IUnknown> Sink;
        DWORD Cookie;
    };

    TConnectionPoint(TOcxControl& control, REFIID iid) : ControlInterface(control), m_iid(iid) {}

    /// A point shares the control's reference count, but is an object of its own.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

    STDMETHODIMP GetConnectionInterface(IID* iid) override { return Answer(iid, m_iid); }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

    /// Ends every connection.
    void DisconnectAll();

    /// Calls `visit` with each sink, as the point's interface, in the order of the cookies. A sink that is disconnected
    /// before its turn is left out.
    template <typename Sink, typename Visit>
    void ForEachSink(Visit visit) {
        const ComPtr<IUnknown> alive(&Control());
        for (const Connection& connection : Connections()) {
            if (m_sinks[connection.Cookie - 1].Get() != connection.Sink.Get()) {
                continue;
            }
            if (const auto sink = Query<IUnknown>(connection.Sink.Get(), m_iid)) {
                visit(*static_cast<Sink*>(sink.Get()));
            }
        }
    }

private:
    std::vector<Connection> Connections() const;

    IID m_iid;
    std::vector<ComPtr<IUnknown>> m_sinks;  ///< only grows: an ended connection leaves its slot to the next
};

/// A control's two connection points: for its events, and for changes of its properties.
class TConnectionPointContainer final : public ControlInterface<IConnectionPointContainer> {
public:
    explicit TConnectionPointContainer(TOcxControl& control);

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    /// Every sink is called, whatever the others answer.
    void FireEvent(DISPID id, std::span<const Variant> arguments);
    void NotifyPropertyChanged(DISPID id);

    /// Ends the connections of the events, and then those of the property changes.
    void DisconnectAll();

private:
    TConnectionPoint m_events;
    TConnectionPoint m_propertyChanges;
};

}  // namespace lingotrove
