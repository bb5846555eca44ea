#include "activex/control/himetric.h"

#include "platform/base/scope.h"

namespace lingotrove {
namespace {

constexpr SIZE kHimetricPerInch{2540, 2540};

SIZE PixelsPerInch() {
    HDC screen = ::GetDC(nullptr);
    const ScopeExit release([&] { ::ReleaseDC(nullptr, screen); });
    return {::GetDeviceCaps(screen, LOGPIXELSX), ::GetDeviceCaps(screen, LOGPIXELSY)};
}

SIZE Scale(SIZE size, SIZE from, SIZE to) {
    return {::MulDiv(size.cx, to.cx, from.cx), ::MulDiv(size.cy, to.cy, from.cy)};
}

}  // namespace

SIZE PixelsToHimetric(SIZE pixels) {
    return Scale(pixels, PixelsPerInch(), kHimetricPerInch);
}

SIZE HimetricToPixels(SIZE himetric) {
    return Scale(himetric, kHimetricPerInch, PixelsPerInch());
}

}  // namespace lingotrove
