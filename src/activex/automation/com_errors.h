#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <string_view>

#include "platform/base/errors.h"

namespace lingotrove {

/// Visual Basic's run-time error 387, the answer to a put on something that cannot be written.
inline constexpr HRESULT kSetNotPermitted = static_cast<HRESULT>(0x800A0183);

/// Visual Basic's run-time error 380, which containers give for a value that a property cannot take.
inline constexpr HRESULT kInvalidPropertyValue = static_cast<HRESULT>(0x800A017C);

/// A COM call that the library depends on has failed.
class EOleError : public Exception {
public:
    explicit EOleError(HRESULT result);

    HRESULT Result() const noexcept { return m_result; }

private:
    HRESULT m_result;
};

/// Ends an automation member with this very result, where any other exception becomes exception information.
class EMemberResult : public EOleError {
public:
    using EOleError::EOleError;
};

/// A value that cannot be converted to the type it is needed as.
class EVariantError : public Exception {
public:
    EVariantError() : Exception("Invalid variant type conversion") {}
};

/// A value that a property cannot take. A host learns of it as containers tell it: error 380, with its own text.
class EInvalidPropertyValue : public Exception {
public:
    EInvalidPropertyValue() : Exception("Invalid property value") {}
    explicit EInvalidPropertyValue(const std::string& reason) : Exception(reason) {}
};

/// A host wrote a property that exists only at design time.
class EFakeProperty : public Exception {
public:
    EFakeProperty() : Exception("This is only a design time property. Please see help file for more information.") {}
};

/// Raises `EOleError` for a failure; every kind of success passes.
void OleCheck(HRESULT result);

/// Describes a failure to the caller of Invoke: DISP_E_EXCEPTION, or E_FAIL when it gave no room for that. The
/// failure is told by `code`, or else by `result`.
HRESULT DispHandleException(std::string_view description, WORD code, EXCEPINFO* info, std::string_view source,
                            HRESULT result = S_OK);

}  // namespace lingotrove
