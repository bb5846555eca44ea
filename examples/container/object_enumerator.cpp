#include "container/object_enumerator.h"

namespace container {

HRESULT ObjectEnumerator::Next(ULONG wanted, IUnknown** objects, ULONG* delivered) {
    ULONG count = 0;
    for (Extender* control = nullptr; count < wanted && (control = Advance()); ++count) {
        objects[count] = control->EmbeddedObject().Detach();
    }
    if (delivered) {
        *delivered = count;
    }
    return count == wanted ? S_OK : S_FALSE;
}

HRESULT ObjectEnumerator::Skip(ULONG count) {
    while (count > 0 && Advance()) {
        --count;
    }
    return count == 0 ? S_OK : S_FALSE;
}

HRESULT ObjectEnumerator::Reset() {
    m_position = 0;
    return S_OK;
}

HRESULT ObjectEnumerator::Clone(IEnumUnknown** copy) {
    *copy = nullptr;
    return Guarded([&] { *copy = Make<ObjectEnumerator>(m_controls, m_position).Detach(); });
}

Extender* ObjectEnumerator::Advance() {
    while (m_position < m_controls.size()) {
        if (Extender* control = m_controls[m_position++].Get(); control->IsLoaded() && control->EmbeddedObject()) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace container
