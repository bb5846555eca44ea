#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hostile/harness/scene.h"
#include "hostile/harness/type_library.h"

namespace lingotrove::test {

struct OddValue {
    std::string Name;
    /// The type of parameter that takes it without a conversion.
    VARTYPE Type;
    std::function<Value(const Scene&)> Make;
};

/// Values of every type that a host can pass, each at the ends of its range and just outside the usual ones.
const std::vector<OddValue>& OddValues();

/// Arguments of the declared types with which most members get as far as their work.
std::vector<Value> OrdinaryArguments(const DescribedMember& member, const Scene& scene);

/// Calls a member, with references where it declares them, and tells whether it succeeded.
bool AttemptMember(const LateBound& object, const DescribedMember& member, std::vector<Value> arguments);

}  // namespace lingotrove::test
