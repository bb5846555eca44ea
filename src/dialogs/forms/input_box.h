#pragma once

#include <string>
#include <string_view>

namespace lingotrove {

class TQoDictionary;

/// Lets the user edit `value`, which is not translated. Tells whether they confirmed it; only then it is changed.
bool QoInputQuery(std::string_view caption, std::string_view prompt, std::string& value, TQoDictionary* dictionary);

/// The text that the user confirmed, or else `value` as it was.
std::string QoInputBox(std::string_view caption, std::string_view prompt, std::string value, TQoDictionary* dictionary);

}  // namespace lingotrove
