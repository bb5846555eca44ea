#include "activex/control/ole_control.h"

#include "activex/automation/type_info.h"

namespace lingotrove {

STDMETHODIMP TOleControl::GetControlInfo(CONTROLINFO* info) {
    if (!info) {
        return E_POINTER;
    }
    *info = {.cb = info->cb, .hAccel = nullptr, .cAccel = 0, .dwFlags = 0};
    return S_OK;
}

STDMETHODIMP TOleControl::OnAmbientPropertyChange(DISPID id) {
    return Serve(E_FAIL, [&] {
        Control().AmbientChanged(id);
        return S_OK;
    });
}

STDMETHODIMP TOleControl::FreezeEvents(BOOL freeze) {
    Control().FreezeEvents(freeze != FALSE);
    return S_OK;
}

STDMETHODIMP TRunnableObject::LockRunning(BOOL lock, BOOL lastUnlockCloses) {
    return ::CoLockObjectExternal(this, lock, lastUnlockCloses);
}

STDMETHODIMP TProvideClassInfo::GetClassInfo(ITypeInfo** info) {
    if (!m_typeInfo) {
        GetRegTypeInfo(Control().Entry().Library, ClassID(), m_typeInfo);
    }
    return AnswerInterface(info, m_typeInfo);
}

}  // namespace lingotrove
