/*
 * Marks the module as held on each AddRef, and asks for the hold to end when a Release leaves one
 * reference, which is the library's own.
 */
#include "controls/objects/shared_dispatch.h"

#include "controls/type_library/library.h"

namespace lingotrove {

SharedDispatch::SharedDispatch(std::string_view name, REFIID interfaceId)
    : TInPlaceDispatch(name, kTypeLibrary, interfaceId) {}

STDMETHODIMP_(ULONG) SharedDispatch::AddRef() {
    HoldModule(true);
    return TInPlaceDispatch::AddRef();
}

STDMETHODIMP_(ULONG) SharedDispatch::Release() {
    const ULONG references = TInPlaceDispatch::Release();
    if (references == 1) {
        HoldModule(false);
    }
    return references;
}

}  // namespace lingotrove
