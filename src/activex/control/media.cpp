#include "activex/control/media.h"

#include <ole2.h>

#include <optional>
#include <string>

#include "activex/control/property_record.h"
#include "activex/server/class_keys.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

// A storage compares names without regard to case, so each kind can be read as the other.
constexpr auto kDocumentStream = L"Contents";
constexpr auto kTransferStream = L"CONTENTS";

constexpr DWORD kCreateMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

ComPtr<IStream> NewMemoryStream() {
    return Fetch<IStream>([](IStream** stream) { return ::CreateStreamOnHGlobal(nullptr, TRUE, stream); });
}

ComPtr<IStorage> NewMemoryStorage() {
    const auto bytes = Fetch<ILockBytes>([](auto** made) { return ::CreateILockBytesOnHGlobal(nullptr, TRUE, made); });
    if (!bytes) {
        return nullptr;
    }
    return Fetch<IStorage>(
        [&](auto** made) { return ::StgCreateDocfileOnILockBytes(bytes.Get(), kCreateMode, 0, made); });
}

HRESULT SaveInto(const std::optional<std::string>& data, IStream* stream) {
    if (!stream) {
        return DV_E_FORMATETC;
    }
    if (data) {
        WritePropertyRecord(*stream, *data);
    }
    return S_OK;
}

HRESULT SaveInto(const std::optional<std::string>& data, IStorage* storage) {
    const auto stream = Fetch<IStream>([&](auto** made) {
        return storage ? storage->CreateStream(kTransferStream, kCreateMode, 0, 0, made) : E_FAIL;
    });
    return SaveInto(data, stream.Get());
}

/// `place` is the medium's field for this kind.
template <typename Interface>
HRESULT SaveAs(const std::optional<std::string>& data, TYMED kind, STGMEDIUM& medium, Interface*& place,
               ComPtr<Interface> (*make)()) {
    if (medium.tymed != TYMED_NULL) {
        return medium.tymed == static_cast<DWORD>(kind) ? SaveInto(data, place) : DV_E_FORMATETC;
    }
    ComPtr<Interface> made = make();
    const HRESULT result = SaveInto(data, made.Get());
    if (SUCCEEDED(result)) {
        medium.tymed = kind;
        place = made.Detach();
    }
    return result;
}

}  // namespace

CLIPFORMAT PropsetFormat() {
    return static_cast<CLIPFORMAT>(::RegisterClipboardFormatA(kPropsetFormatName));
}

HRESULT CreateContentsStream(IStorage& storage, ComPtr<IStream>& stream) {
    const HRESULT result = storage.CreateStream(kDocumentStream, kCreateMode, 0, 0, stream.ReleaseAndGetAddressOf());
    if (FAILED(result)) {
        return result;
    }
    std::wstring userType = ToWide(kPropsetFormatName);
    ::WriteFmtUserTypeStg(&storage, PropsetFormat(), userType.data());
    return S_OK;
}

HRESULT SaveToMedium(TOcxControl& control, DWORD kinds, STGMEDIUM& medium) {
    if ((kinds & (TYMED_ISTORAGE | TYMED_ISTREAM)) == 0) {
        return DV_E_FORMATETC;
    }
    // This comes first, so that a control that cannot be saved leaves the caller's medium as it was.
    const std::optional<std::string> data = control.StoredData();
    if ((kinds & TYMED_ISTORAGE) != 0) {
        return SaveAs(data, TYMED_ISTORAGE, medium, medium.pstg, &NewMemoryStorage);
    }
    return SaveAs(data, TYMED_ISTREAM, medium, medium.pstm, &NewMemoryStream);
}

HRESULT LoadFromStorage(TOcxControl& control, IStorage* storage) {
    const auto stream = Fetch<IStream>([&](IStream** opened) {
        return storage ? storage->OpenStream(kTransferStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, opened)
                       : E_FAIL;
    });
    if (!stream) {
        return DV_E_FORMATETC;
    }
    control.LoadFromStream(*stream.Get());
    return S_OK;
}

HRESULT LoadFromMedium(TOcxControl& control, const STGMEDIUM& medium) {
    switch (medium.tymed) {
    case TYMED_ISTORAGE:
        return LoadFromStorage(control, medium.pstg);
    case TYMED_ISTREAM:
        if (!medium.pstm) {
            return control.KeepsComponent() ? E_FAIL : S_OK;
        }
        control.LoadFromStream(*medium.pstm);
        return S_OK;
    default:
        return DV_E_FORMATETC;
    }
}

}  // namespace lingotrove
