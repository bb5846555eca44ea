/*
 * Finds an automation call's arguments by their place in the member's list, and turns one into
 * ANSI text. The constructor checks the parameters and works out the list's length; FindNamed then
 * answers for the places beyond the positional arguments.
 */
#include "activex/automation/arguments.h"

#include <algorithm>

#include "activex/automation/bstr.h"
#include "platform/base/text.h"

namespace lingotrove {

// DISPPARAMS hold the named arguments first, a put's value ahead of them, and then the positional ones last first.

Arguments::Arguments(const DISPPARAMS& parameters, bool isPut) : m_parameters(parameters), m_isPut(isPut) {
    if (parameters.cNamedArgs > parameters.cArgs || (parameters.cArgs > 0 && !parameters.rgvarg) ||
        (parameters.cNamedArgs > 0 && !parameters.rgdispidNamedArgs)) {
        throw EMemberResult(E_INVALIDARG);
    }
    const std::size_t values = isPut ? 1 : 0;
    if (parameters.cArgs < values) {
        throw EMemberResult(DISP_E_BADPARAMCOUNT);
    }

    // A put's value counts as named even if the caller gave it no name. With cArgs 3 and
    // cNamedArgs 0, a put has two positional arguments, its value in place 2 and a count of 3.
    m_named = std::max<std::size_t>(parameters.cNamedArgs, values);
    const std::size_t positional = parameters.cArgs - m_named;
    m_count = positional;
    for (std::size_t index = values; index < m_named; ++index) {
        const DISPID position = parameters.rgdispidNamedArgs[index];
        // A name for a place that a positional argument already fills would give that place two
        // values.
        if (position < 0 || static_cast<std::size_t>(position) < positional) {
            throw EMemberResult(DISP_E_PARAMNOTFOUND);
        }
        m_count = std::max(m_count, static_cast<std::size_t>(position) + 1);
    }
    m_count += values;
}

const VARIANT* Arguments::FindNamed(std::size_t position) const {
    if (m_isPut && position == m_count - 1) {
        return &m_parameters.rgvarg[0];
    }
    for (std::size_t index = m_isPut ? 1 : 0; index < m_named; ++index) {
        if (m_parameters.rgdispidNamedArgs[index] == static_cast<DISPID>(position)) {
            return &m_parameters.rgvarg[index];
        }
    }
    return nullptr;
}

detail::TextArgument::TextArgument(const VARIANT& argument) {
    if (const VARIANT& held = Dereferenced(argument); held.vt == VT_BSTR) {
        m_shortSize = WriteAnsi(ViewOf(held.bstrVal), m_short);
    }
    // Still zero for an argument that is no string, and then the general conversion supplies the
    // text.
    if (m_shortSize == 0) {
        m_other = OleVarToStr(argument);
    }
}

}  // namespace lingotrove
