#pragma once

namespace lingotrove {

/// While it is made, it names the help file and enters the product's controls and pages into the registration table.
struct ProductRegistration {
    ProductRegistration();
};

}  // namespace lingotrove
