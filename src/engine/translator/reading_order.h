#pragma once

#include <windows.h>

#include "engine/translator/bidirectional_state.h"
#include "platform/forms/control.h"

namespace lingotrove {

/// The window styles that a check box or a radio button, and an edit, have in addition from right to left.
inline constexpr LONG kRightToLeftButtonStyle = BS_LEFTTEXT | BS_RIGHT;
inline constexpr LONG kRightToLeftEditStyle = ES_RIGHT;

/// The left edge of a control after mirroring. A host may report any numbers, so these wrap around.
constexpr int MirroredLeft(int parentWidth, int width, int left) {
    return static_cast<int>(static_cast<long long>(parentWidth) - width - left);
}

/// Left and right change places; the centre stays.
constexpr TAlignment MirroredAlignment(TAlignment alignment) {
    if (alignment == taLeftJustify) {
        return taRightJustify;
    }
    return alignment == taRightJustify ? taLeftJustify : alignment;
}

/// Nothing for a null window.
std::optional<WindowStyles> GetWindowStyles(HWND window);

/// Gives a window the extended styles of a reading order, and with them the `styleBits` of its kind of control.
void SetWindowReadingOrder(HWND window, LONG styleBits, TQoReadingOrder order);

/// Takes back what `SetWindowReadingOrder` did, and leaves all other styles as they are now.
void RestoreWindowReadingOrder(HWND window, LONG styleBits, WindowStyles native);

/// Has a menu, which may be null, run in a reading order. Its first item decides that for all.
void SetMenuReadingOrder(HMENU menu, TQoReadingOrder order);

}  // namespace lingotrove
