#pragma once

#include <windows.h>

#include <cstdint>

namespace lingotrove {

/// An RGB value as Windows holds it or, with the top bit set, the index of a system colour.
using TColor = std::uint32_t;

inline constexpr TColor kSystemColor = 0x80000000;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = kSystemColor | COLOR_BTNFACE;
inline constexpr TColor clGrayText = kSystemColor | COLOR_GRAYTEXT;
inline constexpr TColor clHighlight = kSystemColor | COLOR_HIGHLIGHT;
inline constexpr TColor clHighlightText = kSystemColor | COLOR_HIGHLIGHTTEXT;
inline constexpr TColor clWindow = kSystemColor | COLOR_WINDOW;
inline constexpr TColor clWindowText = kSystemColor | COLOR_WINDOWTEXT;

inline COLORREF ColorToRGB(TColor color) {
    return color & kSystemColor ? ::GetSysColor(static_cast<int>(color & 0xFF)) : color;
}

}  // namespace lingotrove
