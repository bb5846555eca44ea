/*
 * Raises failed COM results as exceptions, and describes exceptions to the callers of Invoke.
 */
#include "activex/automation/com_errors.h"

#include <string>

#include "activex/automation/bstr.h"

namespace lingotrove {

EOleError::EOleError(HRESULT result) : Exception("OLE Error: " + std::to_string(result)), m_result(result) {}

void OleCheck(HRESULT result) {
    if (FAILED(result)) {
        throw EOleError(result);
    }
}

HRESULT DispHandleException(std::string_view description, WORD code, EXCEPINFO* info, std::string_view source,
                            HRESULT result) {
    if (!info) {
        return E_FAIL;
    }
    // Both texts are made before `info` is touched, since MakeBstr can throw and would otherwise
    // leave it half filled.
    Bstr sourceText = MakeBstr(source);
    Bstr descriptionText = MakeBstr(description);

    info->wCode = code;
    info->scode = result;
    // From here on the strings belong to the caller of Invoke, who frees them.
    info->bstrSource = sourceText.release();
    info->bstrDescription = descriptionText.release();
    info->bstrHelpFile = nullptr;
    info->pfnDeferredFillIn = nullptr;
    return DISP_E_EXCEPTION;
}

}  // namespace lingotrove
