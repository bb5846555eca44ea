#include "platform/forms/tooltip.h"

#include <commctrl.h>

#include "platform/base/module.h"

namespace lingotrove {

UniqueWindow CreateTooltip(HWND tool, std::string text) {
    UniqueWindow tooltip(::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                                           nullptr, nullptr, ThisModule(), nullptr));
    TTTOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V1_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = tool;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text.data();
    ::SendMessageA(tooltip.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    return tooltip;
}

}  // namespace lingotrove
