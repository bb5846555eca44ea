#include "platform/forms/image.h"

#include "platform/forms/canvas.h"

namespace lingotrove {

void TImage::SetIcon(HICON icon) {
    m_icon = icon;
    Invalidate();
}

void TImage::Paint(TCanvas& canvas) {
    ::DrawIconEx(canvas.Handle(), 0, 0, m_icon, Width(), Height(), 0, nullptr, DI_NORMAL);
}

}  // namespace lingotrove
