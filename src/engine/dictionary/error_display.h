#pragma once

#include <exception>
#include <string>

namespace lingotrove {

class TObject;

/// A failure's message as the user is shown it: translated if the default dictionary is open, and with a full stop.
std::string DisplayedMessage(const std::exception& error);

/// The application's exception handler, which a new dictionary installs where there is none.
void QoShowExceptionHandler(TObject* sender, const std::exception& error);

}  // namespace lingotrove
