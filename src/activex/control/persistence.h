#pragma once

#include "activex/control/control_interface.h"

namespace lingotrove {

/// Keeps a control in a stream of the host's. The control always counts as changed.
class TPersistStreamInit final : public ControlInterface<IPersistStreamInit> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetClassID(CLSID* classId) override { return Answer(classId, ClassID()); }
    STDMETHODIMP IsDirty() override { return S_OK; }
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP InitNew() override { return S_OK; }
};

/// Keeps a control in one stream of a structured storage of the host's.
class TPersistStorage final : public ControlInterface<IPersistStorage> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetClassID(CLSID* classId) override { return Answer(classId, ClassID()); }
    STDMETHODIMP IsDirty() override { return m_state == State::New ? E_UNEXPECTED : S_FALSE; }
    STDMETHODIMP InitNew(IStorage* storage) override;
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage* newStorage) override;
    STDMETHODIMP HandsOffStorage() override;

private:
    enum class State { New, NoScribble, Normal, HandsOff };

    HRESULT CheckCanInitialize(const IStorage* storage) const;
    bool HasStorage() const { return m_state != State::New && m_state != State::HandsOff; }
    void ChangeStorage(IStorage* storage);

    State m_state = State::New;
    ComPtr<IStorage> m_storage;
    ComPtr<IStream> m_contents;  ///< open only in a storage that InitNew was given
};

}  // namespace lingotrove
