#pragma once

#include <concepts>
#include <type_traits>

#include "activex/automation/com_object.h"
#include "activex/control/ocx_control.h"
#include "platform/base/guard.h"

namespace lingotrove {

/// The object through which a control shows one OLE interface.
template <typename Interface>
class ControlInterface : public InnerObject<Interface> {
public:
    explicit ControlInterface(TOcxControl& control) : InnerObject<Interface>(control), m_control(control) {}

protected:
    TOcxControl& Control() const { return m_control; }
    const CLSID& ClassID() const { return m_control.Entry().ClassID; }

    /// The boundary of a method that does work: holds the control, which the host may release whenever it is called,
    /// and answers `failure` for an exception.
    template <std::invocable Body>
    HRESULT Serve(HRESULT failure, Body body) const noexcept {
        const ComPtr<IUnknown> alive(&m_control);
        return Guard(failure, [&]() -> HRESULT { return body(); });
    }

private:
    TOcxControl& m_control;
};

/// Fills a caller's out parameter and gives `result`, or E_POINTER when the caller passed none.
template <typename T>
HRESULT Answer(T* place, const std::type_identity_t<T>& value, HRESULT result = S_OK) noexcept {
    if (!place) {
        return E_POINTER;
    }
    *place = value;
    return result;
}

/// The same for an interface, of which the caller gets a reference; E_FAIL and null when there is none.
template <typename Interface>
HRESULT AnswerInterface(Interface** place, std::type_identity_t<ComPtr<Interface>> object) noexcept {
    if (!place) {
        return E_POINTER;
    }
    *place = object.Detach();
    return *place ? S_OK : E_FAIL;
}

}  // namespace lingotrove
