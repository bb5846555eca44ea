#include "engine/translator/object_identity.h"

namespace lingotrove {

ObjectIdentity::ObjectIdentity(IDispatch* hostObject) : m_hostObject(hostObject) {
    if (hostObject && (FAILED(m_hostObject.As(&m_hostKey)) || !m_hostKey)) {
        m_hostKey = hostObject;
    }
}

}  // namespace lingotrove
