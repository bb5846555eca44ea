#include "platform/forms/group_box.h"

#include "platform/forms/canvas.h"

namespace lingotrove {

void TGroupBox::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    MakeContainer(params);
    params.WindowClass = "BUTTON";
    params.Style |= BS_GROUPBOX;
}

LRESULT TGroupBox::WndProc(const TMessage& message) {
    // The system paints only the frame, and expects the parent to show through.
    if (message.Id == WM_ERASEBKGND) {
        TCanvas(reinterpret_cast<HDC>(message.WParam), Font()).FillRect(ClientRect(), Color());
        return TRUE;
    }
    return TWinControl::WndProc(message);
}

void TGroupBox::TextChanged() {
    TWinControl::TextChanged();
    Invalidate();
}

}  // namespace lingotrove
