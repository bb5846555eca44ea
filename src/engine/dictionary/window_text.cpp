// How a dictionary translates a window of the system.

#include <algorithm>
#include <array>
#include <string>

#include "engine/dictionary/dictionary.h"
#include "platform/base/scope.h"
#include "platform/base/window_info.h"

namespace lingotrove {
namespace {

/// The room that the box or dot in front of a button's caption takes.
constexpr int kMarkWidth = 20;

std::string TextOf(HWND window) {
    std::array<char, 256> text{};
    ::GetWindowTextA(window, text.data(), text.size());
    return text.data();
}

SIZE MeasureLine(HWND window, const std::string& text) {
    const HDC context = ::GetWindowDC(window);
    const HGDIOBJ previousFont = ::SelectObject(context, ::GetStockObject(DEFAULT_GUI_FONT));
    const ScopeExit release([&] {
        ::SelectObject(context, previousFont);
        ::ReleaseDC(window, context);
    });
    RECT bounds{};
    const int height = ::DrawTextA(context, text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    return {bounds.right, height};
}

/// The kinds of button that draw a box or a dot in front of their caption.
constexpr auto kMarkedButtons =
    std::to_array<LONG>({BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE, BS_RADIOBUTTON, BS_AUTORADIOBUTTON});

bool HasMark(HWND window) {
    const LONG type = ::GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK;
    return IsOfClass(window, "button") && std::ranges::find(kMarkedButtons, type) != kMarkedButtons.end();
}

void WidenToFit(HWND window, const std::string& text) {
    RECT bounds{};
    if (!::GetWindowRect(window, &bounds)) {
        return;
    }
    const SIZE line = MeasureLine(window, text);
    // What a wider window would cover of its neighbours, or put outside its parent, nobody could read.
    const int width = std::min<int>(line.cx + (HasMark(window) ? kMarkWidth : 0), WidestBeside(window));
    if (line.cy > 0 && bounds.right - bounds.left < width) {
        ::SetWindowPos(window, nullptr, 0, 0, width, bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOMOVE);
    }
}

}  // namespace

void TQoDictionary::TranslateWindow(HWND window, std::string_view text, bool resize) {
    const std::string translation = text.empty() ? Translate(TextOf(window)) : Translate(text);
    ::SetWindowTextA(window, translation.c_str());
    if (resize) {
        WidenToFit(window, translation);
    }
}

}  // namespace lingotrove
