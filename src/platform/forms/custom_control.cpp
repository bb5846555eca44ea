#include "platform/base/scope.h"
#include "platform/forms/canvas.h"
#include "platform/forms/win_control.h"

namespace lingotrove {

LRESULT TCustomControl::WndProc(const TMessage& message) {
    switch (message.Id) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT: {
        HWND window = Handle();
        PAINTSTRUCT paint{};
        ::BeginPaint(window, &paint);
        const ScopeExit end([&] { ::EndPaint(window, &paint); });
        PaintInto(paint.hdc);
        return 0;
    }
    case WM_PRINTCLIENT:
        PaintInto(reinterpret_cast<HDC>(message.WParam));
        return 0;
    case WM_ENABLE:
    case WM_SIZE:
        Invalidate();
        break;
    }
    return TWinControl::WndProc(message);
}

void TCustomControl::TextChanged() {
    TWinControl::TextChanged();
    Invalidate();
}

void TCustomControl::PaintInto(HDC context) {
    TCanvas canvas(context, Font());
    canvas.FillRect(ClientRect(), Color());
    Paint(canvas);
}

}  // namespace lingotrove
