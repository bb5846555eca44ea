/*
 * Hosts a COM control behind an extender. `Load` must come first after construction, since it
 * makes the site that `SetDesigning` writes to; `Save` gives the bytes that a later `Load`
 * accepts. `Unload` takes these ties apart again.
 */
#include "container/activex_control.h"

#include <olectl.h>

namespace container {
namespace {

std::string ClassNameOf(const Value& control) {
    BSTR name = nullptr;
    Check(ClassInfoOf(control)->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr));
    return TakeString(name);
}

/// A stream that holds the bytes and stands at their start.
ComPtr<IStream> StreamOf(std::string_view bytes) {
    ComPtr<IStream> stream;
    Check(::CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf()));
    // Writing leaves the stream at its end, where a control would find nothing to load, hence the
    // way back to the start.
    if (!bytes.empty()) {
        Check(stream->Write(bytes.data(), bytes.size(), nullptr));
        Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    }
    return stream;
}

}  // namespace

ActiveXControl::ActiveXControl(const Value& control, std::string_view name, Extender& form)
    : Extender(ClassNameOf(control), name, &form), m_control(control.Dispatch()) {
    // The extender's Tag would hide the one that a control may have of its own.
    RemoveMember("Tag");
    Property("Object", [this] { return Control(); });
}

void ActiveXControl::Load(bool designing, std::string_view saved) {
    m_site = Make<Site>(*this, designing);
    // The site comes before the state, so that the control can already ask for ambient properties
    // while it loads.
    Check(Require<IOleObject>(m_control.Get())->SetClientSite(m_site.Get()));
    const ComPtr<IPersistStreamInit> persistence = Require<IPersistStreamInit>(m_control.Get());
    Check(saved.empty() ? persistence->InitNew() : persistence->Load(StreamOf(saved).Get()));
}

std::string ActiveXControl::Save() const {
    const ComPtr<IStream> stream = StreamOf({});
    Check(Require<IPersistStreamInit>(m_control.Get())->Save(stream.Get(), TRUE));
    return BytesOf(*stream.Get());
}

void ActiveXControl::SetDesigning(bool designing) {
    // The new value must be in place before the control is notified, for it may read it back at
    // once.
    m_site->Put(DISPID_AMBIENT_USERMODE, !designing);
    Check(Require<IOleControl>(m_control.Get())->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE));
}

void ActiveXControl::Unload() {
    // Keeps this object alive to the last line, even if other references go on the way.
    const ComPtr<ActiveXControl> alive(this);
    m_events.reset();
    // `m_control` is emptied before the control closes, so a call that comes in meanwhile no
    // longer reaches it.
    if (const auto object = Query<IOleObject>(std::exchange(m_control, nullptr).Get())) {
        object->Close(OLECLOSE_NOSAVE);
        object->SetClientSite(nullptr);
    }
    m_site.Reset();
    Extender::Unload();
}

ActiveXControl& ActiveXControl::On(const std::string& event, Handler handler) {
    if (!m_events) {
        m_events = std::make_unique<Events>(Control());
    }
    m_events->On(event, std::move(handler));
    return *this;
}

}  // namespace container
