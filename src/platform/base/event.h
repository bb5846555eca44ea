#pragma once

#include <functional>
#include <utility>

namespace lingotrove {

/// Calls a handler, if there is one. The handler is copied, so it may replace itself or destroy its sender.
template <typename... Parameters, typename... Arguments>
void Fire(std::function<void(Parameters...)> handler, Arguments&&... arguments) {
    if (handler) {
        handler(std::forward<Arguments>(arguments)...);
    }
}

}  // namespace lingotrove
