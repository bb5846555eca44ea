#pragma once

#include <string>
#include <vector>

#include "end_to_end/environment.h"

namespace lingotrove::test {

struct DescribedParameter {
    /// VT_I4 for an enumeration and VT_DISPATCH for any object.
    VARTYPE Type;
    bool ByReference;
};

/// A method, an event, or one accessor of a property.
struct DescribedMember {
    std::string Name;
    DISPID Id;
    /// As IDispatch::Invoke takes them.
    WORD Flags;
    std::vector<DescribedParameter> Parameters;
};

/// The names of the library's types of one kind, such as "QoModule" for a class.
std::vector<std::string> TypeNames(TYPEKIND kind);
/// The classes of the dictionary controls.
std::vector<std::string> DictionaryKinds();

const std::vector<DescribedMember>& MembersOf(const std::string& interfaceName);
std::string InterfaceNameOf(const LateBound& object);

}  // namespace lingotrove::test
