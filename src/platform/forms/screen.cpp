#include "platform/forms/screen.h"

#include <array>

#include "platform/base/handles.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

void ShowPointer(TCursor cursor) {
    const std::array shapes{IDC_ARROW, IDC_WAIT, IDC_HAND};
    ::SetCursor(::LoadCursorA(nullptr, shapes.at(cursor)));
}

int TScreen::PixelsPerInch() const {
    const UniqueDC screen(::CreateCompatibleDC(nullptr));
    return screen ? ::GetDeviceCaps(screen.get(), LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor != m_cursor) {
        m_cursor = cursor;
        ShowPointer(cursor);
    }
}

TScreen& Screen() {
    return ProcessWide<TScreen>::Get();
}

}  // namespace lingotrove
