/*
 * Gives access to the arguments of an `IDispatch` call by their position from the left. Reading
 * and writing both go through `At`, which checks the index and turns the order round.
 */
#include "container/arguments.h"

namespace container {

Value Arguments::operator[](std::size_t index) const {
    Value value;
    // Follows a ByRef argument to its value, so the caller gets a copy either way.
    Check(::VariantCopyInd(value.Receive(), &At(index)));
    return value;
}

void Arguments::Set(std::size_t index, const Value& value) const {
    const VARIANT& argument = At(index);
    switch (argument.vt) {
    case VT_BYREF | VT_I4:
        *argument.plVal = value.Int();
        break;
    case VT_BYREF | VT_BOOL:
        *argument.pboolVal = value.Bool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    // The new string is made before the old one is freed, so a failed conversion leaves the
    // argument as it was.
    case VT_BYREF | VT_BSTR:
        ::SysFreeString(std::exchange(*argument.pbstrVal, value.As(VT_BSTR).Detach().bstrVal));
        break;
    case VT_BYREF | VT_VARIANT:
        Check(::VariantCopy(argument.pvarVal, const_cast<VARIANT*>(&value.Variant())));
        break;
    default:
        throw ComError(DISP_E_TYPEMISMATCH, "ByRef argument type mismatch");
    }
}

VARIANT& Arguments::At(std::size_t index) const {
    if (index >= Count()) {
        throw ComError(DISP_E_BADPARAMCOUNT);
    }
    // COM stores arguments last to first: of three, index 0 is `rgvarg[2]`.
    return m_parameters.rgvarg[Count() - 1 - index];
}

}  // namespace container
