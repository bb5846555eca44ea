#pragma once

#include <windows.h>

namespace lingotrove {

class TCanvas;

/// The average size of a letter, which dialogs are laid out by.
struct DialogUnits {
    int X = 0;
    int Y = 0;

    /// A measure in pixels.
    int Horizontal(int units) const { return ::MulDiv(units, X, 4); }
    int Vertical(int units) const { return ::MulDiv(units, Y, 8); }
};

DialogUnits GetAveCharSize(const TCanvas& canvas);

}  // namespace lingotrove
