#include "activex/control/connection_points.h"

#include <olectl.h>

#include <algorithm>
#include <utility>

#include "activex/automation/late_binding.h"
#include "activex/control/snapshot_enumerator.h"

namespace lingotrove {
namespace {

CONNECTDATA HandOutConnection(TConnectionPoint::Connection connection) {
    return {connection.Sink.Detach(), connection.Cookie};
}

IConnectionPoint* HandOutPoint(IConnectionPoint* point) {
    point->AddRef();
    return point;
}

using TEnumConnections = SnapshotEnumerator<IEnumConnections, TConnectionPoint::Connection, &HandOutConnection>;
using TEnumConnectionPoints = SnapshotEnumerator<IEnumConnectionPoints, IConnectionPoint*, &HandOutPoint>;

}  // namespace

STDMETHODIMP TConnectionPoint::QueryInterface(REFIID iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    if (iid != IID_IConnectionPoint && iid != IID_IUnknown) {
        return E_NOINTERFACE;
    }
    *object = HandOutPoint(this);
    return S_OK;
}

STDMETHODIMP TConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return AnswerInterface(container, Query<IConnectionPointContainer>(&Control()));
}

STDMETHODIMP TConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) {
        return E_POINTER;
    }
    *cookie = 0;
    return Serve(E_OUTOFMEMORY, [&] {
        const auto connected = Query<IUnknown>(sink, m_iid);
        if (!connected) {
            return CONNECT_E_CANNOTCONNECT;
        }
        const std::size_t slot = std::ranges::find(m_sinks, nullptr, &ComPtr<IUnknown>::Get) - m_sinks.begin();
        m_sinks.resize(std::max(m_sinks.size(), slot + 1));
        m_sinks[slot] = connected;
        return Answer(cookie, slot + 1);
    });
}

STDMETHODIMP TConnectionPoint::Unadvise(DWORD cookie) {
    if (cookie == 0 || cookie > m_sinks.size() || !m_sinks[cookie - 1]) {
        return CONNECT_E_NOCONNECTION;
    }
    // The sink is released only when its slot is empty, since its end may bring the host back here.
    ComPtr<IUnknown> sink;
    sink.Swap(m_sinks[cookie - 1]);
    return S_OK;
}

STDMETHODIMP TConnectionPoint::EnumConnections(IEnumConnections** connections) {
    if (connections && m_sinks.empty()) {
        return E_FAIL;
    }
    return Serve(E_FAIL, [&] { return TEnumConnections::Create(&Control(), Connections(), 0, connections); });
}

void TConnectionPoint::DisconnectAll() {
    // The sinks go only once their slots are empty, since their end may bring the host back here.
    const std::vector<ComPtr<IUnknown>> sinks = std::exchange(m_sinks, {});
}

std::vector<TConnectionPoint::Connection> TConnectionPoint::Connections() const {
    std::vector<Connection> connections;
    for (DWORD slot = 0; slot < m_sinks.size(); ++slot) {
        if (m_sinks[slot]) {
            connections.push_back({m_sinks[slot], slot + 1});
        }
    }
    return connections;
}

TConnectionPointContainer::TConnectionPointContainer(TOcxControl& control)
    : ControlInterface(control),
      m_events(control, control.Entry().EventIID),
      m_propertyChanges(control, IID_IPropertyNotifySink) {}

STDMETHODIMP TConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return Serve(E_FAIL, [&] {
        return TEnumConnectionPoints::Create(&Control(), {&m_events, &m_propertyChanges}, 0, points);
    });
}

STDMETHODIMP TConnectionPointContainer::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (iid == IID_IPropertyNotifySink) {
        return AnswerInterface(point, &m_propertyChanges);
    }
    if (iid == Control().Entry().EventIID || iid == IID_IDispatch) {
        return AnswerInterface(point, &m_events);
    }
    return point ? E_NOINTERFACE : E_POINTER;
}

void TConnectionPointContainer::FireEvent(DISPID id, std::span<const Variant> arguments) {
    m_events.ForEachSink<IDispatch>(
        [&](IDispatch& sink) { DispInvoke(&sink, id, DISPATCH_METHOD, arguments, nullptr); });
}

void TConnectionPointContainer::NotifyPropertyChanged(DISPID id) {
    m_propertyChanges.ForEachSink<IPropertyNotifySink>([&](IPropertyNotifySink& sink) { sink.OnChanged(id); });
}

void TConnectionPointContainer::DisconnectAll() {
    m_events.DisconnectAll();
    m_propertyChanges.DisconnectAll();
}

}  // namespace lingotrove
