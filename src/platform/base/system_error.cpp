/*
 * Turns a Windows error code into its system message, trimmed at the end.
 */
#include "platform/base/system_error.h"

#include <windows.h>

#include <array>

namespace lingotrove {

std::string SysErrorMessage(unsigned long error) {
    std::array<char, 512> buffer{};
    std::string text(buffer.data(), ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                                     nullptr, error, 0, buffer.data(), buffer.size(), nullptr));
    // With no message, the search gives `npos`, which plus 1 wraps to 0, and the text stays empty.
    text.erase(text.find_last_not_of(". \r\n") + 1);
    return text;
}

}  // namespace lingotrove
