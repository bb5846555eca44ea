#pragma once

#include <ocidl.h>

#include <string>

#include "container/scriptable.h"

namespace container {

/// The description of a control's class.
ComPtr<ITypeInfo> ClassInfoOf(const LateBound& control);

/// Listens to a control's events for as long as it lives, and keeps the control alive meanwhile.
///
///     events.On("OnLanguageCount", [](const Arguments& arguments) { arguments.Set(0, 3); });
class Events {
public:
    explicit Events(const LateBound& control);
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;
    ~Events();

    /// Replaces the handler of an event; throws when the control declares no event of that name.
    Events& On(const std::string& event, Handler handler);

private:
    ComPtr<ITypeInfo> m_declared;
    ComPtr<Scriptable> m_sink;
    ComPtr<IConnectionPointContainer> m_control;
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};

}  // namespace container
