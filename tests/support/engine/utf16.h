#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace lingotrove::test {

/// The bytes of a UTF-16 text file, with its byte-order mark.
inline std::string Utf16File(std::wstring_view text, std::endian order = std::endian::little) {
    std::string bytes;
    for (const wchar_t unit : L'\xFEFF' + std::wstring(text)) {
        const char low = static_cast<char>(unit);
        const char high = static_cast<char>(unit >> 8);
        bytes += order == std::endian::little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

}  // namespace lingotrove::test
