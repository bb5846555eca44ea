#pragma once

#include <string>
#include <vector>

#include "activex/automation/bstr.h"
#include "activex/automation/variant.h"
#include "platform/base/text.h"

namespace lingotrove::test {

/// All that a host learns from one call.
struct Answer {
    HRESULT Code = S_OK;
    HRESULT ExceptionResult = S_OK;  ///< the scode of the exception information
    Variant Result;
    std::string Exception;  ///< "code source: description"

    std::string Text() const { return Code == S_OK ? OleVarToStr(Result) : Exception; }
};

/// Calls a member. The arguments are in source order, and `names` belong to the last of them, the last first.
inline Answer Invoke(IDispatch& object, DISPID id, WORD flags, std::vector<Variant> arguments = {},
                     std::vector<DISPID> names = {}) {
    std::vector<Variant> lastFirst(arguments.rbegin(), arguments.rend());
    DISPPARAMS parameters{lastFirst.data(), names.data(), lastFirst.size(), names.size()};
    EXCEPINFO exception{};
    Answer answer;
    answer.Code = object.Invoke(id, IID_NULL, 0, flags, &parameters, &answer.Result, &exception, nullptr);
    if (answer.Code == DISP_E_EXCEPTION) {
        const Bstr source(exception.bstrSource);
        const Bstr description(exception.bstrDescription);
        answer.ExceptionResult = exception.scode;
        answer.Exception = std::to_string(exception.wCode) + " " + ToAnsi(ViewOf(source.get())) + ": " +
                           ToAnsi(ViewOf(description.get()));
    }
    return answer;
}

}  // namespace lingotrove::test
