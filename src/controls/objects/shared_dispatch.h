#pragma once

#include <string_view>

#include "activex/automation/in_place_dispatch.h"

namespace lingotrove {

/// The base of the objects of which all hosts share one. The first reference is the library's own, and does not keep
/// the library loaded.
class SharedDispatch : public TInPlaceDispatch {
public:
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

protected:
    SharedDispatch(std::string_view name, REFIID interfaceId);

private:
    bool RunsMethodsOnPut() const override { return true; }
};

}  // namespace lingotrove
