#pragma once

namespace lingotrove {

/// Shows the product's name and addresses, modally and always in English.
void QoShowAboutBox();

}  // namespace lingotrove
