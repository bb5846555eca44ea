#include "platform/components/persistent.h"

#include "platform/components/properties.h"

namespace lingotrove {

const PropertyTable& TPersistent::Properties() const {
    static const PropertyTable none;
    return none;
}

}  // namespace lingotrove
