#pragma once

#include "activex/control/control_interface.h"

namespace lingotrove {

/// Through this the container reports changed ambient properties and freezes events. A control has no mnemonics.
class TOleControl final : public ControlInterface<IOleControl> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID id) override;
    STDMETHODIMP FreezeEvents(BOOL freeze) override;
};

/// A control runs from its creation to its last release.
class TRunnableObject final : public ControlInterface<IRunnableObject> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetRunningClass(CLSID* classId) override { return Answer(classId, ClassID()); }
    STDMETHODIMP Run(IBindCtx*) override { return S_OK; }
    STDMETHODIMP_(BOOL) IsRunning() override { return VARIANT_TRUE; }
    STDMETHODIMP LockRunning(BOOL lock, BOOL lastUnlockCloses) override;
    STDMETHODIMP SetContainedObject(BOOL) override { return S_OK; }
};

/// Hands out the description of the control's class from the registered type library.
class TProvideClassInfo final : public ControlInterface<IProvideClassInfo> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;

private:
    ComPtr<ITypeInfo> m_typeInfo;
};

}  // namespace lingotrove
