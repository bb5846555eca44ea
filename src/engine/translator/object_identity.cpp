#include "engine/translator/object_identity.h"

namespace lingotrove {

ObjectIdentity::ObjectIdentity(IDispatch* hostObject) : m_hostObject(hostObject), m_hostKey(hostObject) {
    if (Microsoft::WRL::ComPtr<IUnknown> unknown; hostObject && SUCCEEDED(m_hostObject.As(&unknown)) && unknown) {
        m_hostKey = unknown.Get();
    }
}

ObjectIdentity ObjectIdentity::Unheld() const {
    ObjectIdentity unheld = *this;
    unheld.m_hostObject.Reset();
    return unheld;
}

}  // namespace lingotrove
