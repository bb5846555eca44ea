/*
 * Connects handlers to the events of a control through its type information. The constructor finds
 * the default event interface in the control's class, makes a Sink that answers to that
 * interface's identifier, and advises the control of it. On then translates an event's name to its
 * MEMBERID and stores the handler in the sink under that number, which is how the control calls
 * it.
 */
#include "container/events.h"

namespace container {
namespace {

class Sink final : public Scriptable {
public:
    explicit Sink(const IID& events) : m_events(events) {}

private:
    void* FindInterface(REFIID iid) override {
        // The event interface is a dispinterface known only at run time, so a request for its
        // identifier is answered with the plain IDispatch.
        return Scriptable::FindInterface(iid == m_events ? IID_IDispatch : iid);
    }

    IID m_events;
};

ComPtr<ITypeInfo> DefaultEventsOf(ITypeInfo& coclass) {
    // Both flags have to be set: the default flag alone marks the interface that the control
    // implements, the source flag alone a further set of events.
    constexpr INT kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
    for (UINT index = 0;; ++index) {
        INT flags = 0;
        // Also ends the loop: an index past the last interface fails, so a class without default
        // events throws.
        Check(coclass.GetImplTypeFlags(index, &flags));
        if ((flags & kDefaultSource) == kDefaultSource) {
            HREFTYPE reference = 0;
            Check(coclass.GetRefTypeOfImplType(index, &reference));
            ComPtr<ITypeInfo> events;
            Check(coclass.GetRefTypeInfo(reference, events.GetAddressOf()));
            return events;
        }
    }
}

GUID GuidOf(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    Check(type.GetTypeAttr(&attributes));
    const GUID guid = attributes->guid;
    type.ReleaseTypeAttr(attributes);
    return guid;
}

}  // namespace

ComPtr<ITypeInfo> ClassInfoOf(const LateBound& control) {
    ComPtr<ITypeInfo> coclass;
    Check(Require<IProvideClassInfo>(control.Dispatch())->GetClassInfo(coclass.GetAddressOf()));
    return coclass;
}

Events::Events(const LateBound& control)
    : m_declared(DefaultEventsOf(*ClassInfoOf(control).Get())),
      m_control(Require<IConnectionPointContainer>(control.Dispatch())) {
    const IID events = GuidOf(*m_declared.Get());
    m_sink = Make<Sink>(events).Get();
    Check(m_control->FindConnectionPoint(events, m_point.GetAddressOf()));
    Check(m_point->Advise(m_sink->Identity(), &m_cookie));
}

Events::~Events() {
    m_point->Unadvise(m_cookie);
    // The control may still hold a reference to the sink, which from here on has no handler left
    // to run.
    m_sink->RemoveMembers();
}

Events& Events::On(const std::string& event, Handler handler) {
    std::wstring wide = Wide(event);
    LPOLESTR name = wide.data();
    MEMBERID id = MEMBERID_NIL;
    if (const HRESULT found = m_declared->GetIDsOfNames(&name, 1, &id); FAILED(found)) {
        throw ComError(found, "The control has no event " + event);
    }
    m_sink->Method(id, std::move(handler));
    return *this;
}

}  // namespace container
