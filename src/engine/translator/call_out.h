#pragma once

#include <concepts>

#include "engine/errors.h"
#include "platform/base/object.h"
#include "platform/base/scope.h"

namespace lingotrove {

/// Ends a pass whose translator, or the very object whose text was being looked up, a handler has destroyed.
class EQoDestroyed : public EQoLingo {
public:
    EQoDestroyed() : EQoLingo("An object was destroyed while it was being translated") {}
};

/// Runs code that can reach a handler, and raises `EQoDestroyed` unless `survivor` is still there afterwards.
void CallOut(const TObject& survivor, std::invocable auto call) {
    const Weak watched(&survivor);
    call();
    if (!watched) {
        throw EQoDestroyed();
    }
}

/// Runs an action when the scope ends, provided that `survivor` is still there.
auto AtExit(const TObject& survivor, std::invocable auto action) {
    return ScopeExit([watched = Weak(&survivor), action] {
        if (watched) {
            action();
        }
    });
}

}  // namespace lingotrove
