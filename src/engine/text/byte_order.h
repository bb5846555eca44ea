#pragma once

#include <cstdint>
#include <string>

namespace lingotrove {

constexpr std::uint16_t QoSwapWord(std::uint16_t value) {
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

constexpr std::uint32_t QoSwapLongword(std::uint32_t value) {
    return std::uint32_t{QoSwapWord(value & 0xFFFF)} << 16 | QoSwapWord(value >> 16);
}

inline void QoSwapWideString(std::wstring& text) {
    for (wchar_t& unit : text) {
        unit = QoSwapWord(unit);
    }
}

}  // namespace lingotrove
