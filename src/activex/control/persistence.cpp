#include "activex/control/persistence.h"

#include <ole2.h>

#include "activex/control/media.h"
#include "activex/control/property_record.h"

namespace lingotrove {

STDMETHODIMP TPersistStreamInit::Load(IStream* stream) {
    if (!stream) {
        return E_POINTER;
    }
    return Serve(E_FAIL, [&] {
        Control().LoadFromStream(*stream);
        return S_OK;
    });
}

STDMETHODIMP TPersistStreamInit::Save(IStream* stream, BOOL /*clearDirty*/) {
    if (!stream) {
        return E_POINTER;
    }
    return Serve(E_FAIL, [&] {
        Control().SaveToStream(*stream);
        return S_OK;
    });
}

HRESULT TPersistStorage::CheckCanInitialize(const IStorage* storage) const {
    if (m_state != State::New) {
        return CO_E_ALREADYINITIALIZED;
    }
    return storage ? S_OK : E_POINTER;
}

STDMETHODIMP TPersistStorage::InitNew(IStorage* storage) {
    if (const HRESULT refusal = CheckCanInitialize(storage); FAILED(refusal)) {
        return refusal;
    }
    return Serve(E_FAIL, [&] {
        const HRESULT result = CreateContentsStream(*storage, m_contents);
        if (SUCCEEDED(result)) {
            m_storage = storage;
            m_state = State::Normal;
        }
        return result;
    });
}

STDMETHODIMP TPersistStorage::Load(IStorage* storage) {
    if (const HRESULT refusal = CheckCanInitialize(storage); FAILED(refusal)) {
        return refusal;
    }
    return Serve(E_FAIL, [&] {
        if (Control().KeepsComponent()) {
            // A control without its component fails, so that the host does not take it for loaded.
            Control().RequireComponent();
        }
        // A storage in another format is loaded as nothing.
        CLIPFORMAT format = 0;
        const bool isOurs = SUCCEEDED(::ReadFmtUserTypeStg(storage, &format, nullptr)) && format == PropsetFormat();
        if (isOurs && FAILED(LoadFromStorage(Control(), storage))) {
            return E_FAIL;
        }
        m_state = State::Normal;
        return S_OK;
    });
}

STDMETHODIMP TPersistStorage::Save(IStorage* storage, BOOL sameAsLoad) {
    if (sameAsLoad && !HasStorage()) {
        return E_UNEXPECTED;
    }
    if (!storage) {
        return E_POINTER;
    }
    return Serve(E_FAIL, [&] {
        // This comes first, so that a component that cannot be saved does not cost the storage its earlier record.
        const std::optional<std::string> data = Control().StoredData();

        if (!sameAsLoad && storage == m_storage.Get()) {
            // A stream that is open cannot be replaced.
            m_contents.Reset();
        }
        ComPtr<IStream> stream = sameAsLoad ? m_contents : nullptr;
        const HRESULT opened =
            stream ? stream->Seek({}, STREAM_SEEK_SET, nullptr) : CreateContentsStream(*storage, stream);
        if (FAILED(opened)) {
            return opened;
        }
        if (data) {
            WritePropertyRecord(*stream.Get(), *data);
        }
        m_state = State::NoScribble;
        return S_OK;
    });
}

STDMETHODIMP TPersistStorage::SaveCompleted(IStorage* newStorage) {
    if (m_state != State::NoScribble && !(m_state == State::HandsOff && newStorage)) {
        return E_UNEXPECTED;
    }
    m_state = State::Normal;
    if (newStorage) {
        ChangeStorage(newStorage);
    }
    return S_OK;
}

STDMETHODIMP TPersistStorage::HandsOffStorage() {
    if (!HasStorage()) {
        return E_UNEXPECTED;
    }
    m_state = State::HandsOff;
    ChangeStorage(nullptr);
    return S_OK;
}

void TPersistStorage::ChangeStorage(IStorage* storage) {
    m_contents.Reset();
    m_storage = storage;
}

}  // namespace lingotrove
