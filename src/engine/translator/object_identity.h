#pragma once

#include <oaidl.h>
#include <wrl/client.h>

#include "platform/base/object.h"

namespace lingotrove {

/// What a translator remembers an object by: one of our own, an automation object of the host, or none.
/// While an identity exists no other object can get its key, not even one that is made at the same address.
class ObjectIdentity {
public:
    ObjectIdentity() = default;

    /// Watches the object without keeping it.
    ObjectIdentity(TObject& object) : m_object(&object) {}  // NOLINT(google-explicit-constructor)

    /// Holds a reference. All interfaces of one COM object give the same key; null stands for no object.
    explicit ObjectIdentity(IDispatch* hostObject);

    /// The same key without the reference, for an object of the host that outlives the translator.
    ObjectIdentity Unheld() const;

    const void* Key() const { return m_hostKey ? m_hostKey : m_object.Identity(); }
    bool IsDestroyed() const { return m_object.Identity() && !m_object; }

    /// Each is null for the other kind of object.
    TObject* Object() const { return m_object.Get(); }
    IDispatch* HostObject() const { return m_hostObject.Get(); }

private:
    Weak<TObject> m_object;
    Microsoft::WRL::ComPtr<IDispatch> m_hostObject;
    const void* m_hostKey = nullptr;
};

}  // namespace lingotrove
