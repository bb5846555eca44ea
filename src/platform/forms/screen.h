#pragma once

#include <windows.h>

#include <cstdint>

namespace lingotrove {

enum TCursor : std::uint8_t { crDefault, crHourGlass, crHandPoint };

/// Gives the mouse pointer a shape until it next moves.
void ShowPointer(TCursor cursor);

/// The primary screen.
class TScreen {
public:
    int Width() const { return ::GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return ::GetSystemMetrics(SM_CYSCREEN); }
    int PixelsPerInch() const;

    /// Anything but `crDefault` is shown over all controls, in place of their own cursors.
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);

private:
    TCursor m_cursor = crDefault;
};

TScreen& Screen();

}  // namespace lingotrove
