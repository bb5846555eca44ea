#include "activex/control/data_object.h"

#include <ole2.h>

#include "activex/control/media.h"

namespace lingotrove {
namespace {

/// S_OK for the property record, S_FALSE for other content, and a failure for what is no content at all.
HRESULT Examine(const FORMATETC* format) {
    if (!format) {
        return E_POINTER;
    }
    if ((format->dwAspect & DVASPECT_CONTENT) == 0) {
        return DV_E_FORMATETC;
    }
    return format->cfFormat == PropsetFormat() ? S_OK : S_FALSE;
}

}  // namespace

HRESULT TDataObject::Save(const FORMATETC& format, STGMEDIUM& medium) {
    if (format.cfFormat != PropsetFormat()) {
        return DV_E_FORMATETC;
    }
    return Serve(E_FAIL, [&] { return SaveToMedium(Control(), format.tymed, medium); });
}

STDMETHODIMP TDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (const HRESULT offer = medium ? Examine(format) : E_POINTER; FAILED(offer)) {
        return offer;
    }
    *medium = {};
    return Save(*format, *medium);
}

STDMETHODIMP TDataObject::GetDataHere(FORMATETC* format, STGMEDIUM* medium) {
    if (!format || !medium) {
        return E_POINTER;
    }
    return format->tymed == TYMED_ISTORAGE || format->tymed == TYMED_ISTREAM ? Save(*format, *medium) : DV_E_FORMATETC;
}

STDMETHODIMP TDataObject::QueryGetData(FORMATETC* format) {
    return Examine(format);
}

STDMETHODIMP TDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) {
    if (!canonical) {
        return E_INVALIDARG;
    }
    canonical->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP TDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) {
    const HRESULT offer = medium ? Examine(format) : E_POINTER;
    if (FAILED(offer)) {
        return offer;
    }
    const HRESULT result =
        offer == S_OK ? Serve(E_FAIL, [&] { return LoadFromMedium(Control(), *medium); }) : DV_E_FORMATETC;
    if (release) {
        ::ReleaseStgMedium(medium);
    }
    return result;
}

STDMETHODIMP TDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    return formats ? ::OleRegEnumFormatEtc(ClassID(), direction, formats) : E_POINTER;
}

STDMETHODIMP TDataObject::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) {
    if (!format || !sink || !connection) {
        return E_POINTER;
    }
    if (!m_adviseHolder && FAILED(::CreateDataAdviseHolder(m_adviseHolder.GetAddressOf()))) {
        return E_OUTOFMEMORY;
    }
    return Serve(E_FAIL, [&] { return m_adviseHolder->Advise(this, format, flags, sink, connection); });
}

STDMETHODIMP TDataObject::DUnadvise(DWORD connection) {
    return Serve(E_FAIL, [&] { return m_adviseHolder ? m_adviseHolder->Unadvise(connection) : E_FAIL; });
}

STDMETHODIMP TDataObject::EnumDAdvise(IEnumSTATDATA** connections) {
    if (!connections) {
        return E_POINTER;
    }
    return m_adviseHolder ? m_adviseHolder->EnumAdvise(connections) : E_FAIL;
}

}  // namespace lingotrove
