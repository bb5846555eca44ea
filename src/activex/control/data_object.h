#pragma once

#include "activex/control/control_interface.h"

namespace lingotrove {

/// Transfers a control's property record as data. Connections are recorded, but never told of a change.
class TDataObject final : public ControlInterface<IDataObject> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override;
    STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
    STDMETHODIMP DUnadvise(DWORD connection) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) override;

    /// Lets go of the advise sinks.
    void ReleaseAdviseHolder() { m_adviseHolder.Reset(); }

private:
    HRESULT Save(const FORMATETC& format, STGMEDIUM& medium);

    ComPtr<IDataAdviseHolder> m_adviseHolder;
};

}  // namespace lingotrove
