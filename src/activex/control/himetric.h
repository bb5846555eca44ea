#pragma once

#include <windows.h>

namespace lingotrove {

/// Conversions between pixels of the screen and hundredths of a millimetre.
SIZE PixelsToHimetric(SIZE pixels);
SIZE HimetricToPixels(SIZE himetric);

}  // namespace lingotrove
