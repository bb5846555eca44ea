#pragma once

// Works the system's dialogs by the identifiers of their items, which are the same in every language.

#include <windows.h>

#include <dlgs.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/gui.h"

namespace lingotrove::test {

/// The item that is shown; for a button's identifier, the button.
inline HWND ItemOf(HWND dialog, int id) {
    for (HWND item : ChildrenOf(dialog)) {
        if (LOWORD(::GetDlgCtrlID(item)) == id && (id > IDCANCEL || ClassOf(item) == "Button")) {
            return item;
        }
    }
    ADD_FAILURE() << "The dialog shows no item " << id;
    return nullptr;
}

inline std::string ItemText(HWND dialog, int id) {
    return TextOf(ItemOf(dialog, id));
}

inline void TypeInto(HWND dialog, int id, const std::string& text) {
    ::SetWindowTextA(ItemOf(dialog, id), text.c_str());
}

inline void Click(HWND dialog, int id) {
    ::SendMessageA(ItemOf(dialog, id), BM_CLICK, 0, 0);
}

/// Chooses a line of a combo box and closes its list on it.
inline void Pick(HWND dialog, int id, int line) {
    HWND list = ItemOf(dialog, id);
    ChooseLine(list, line);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
}

inline void Pick(HWND dialog, int id, std::string_view text) {
    const auto lines = LinesOf(ItemOf(dialog, id));
    const auto line = std::ranges::find(lines, text);
    ASSERT_NE(line, lines.end()) << text << " is not among " << testing::PrintToString(lines);
    Pick(dialog, id, static_cast<int>(line - lines.begin()));
}

/// A user who does something in the next dialog and then presses OK.
inline OnNextWindow Confirming(std::function<void(HWND dialog)> act = [](HWND) {}) {
    return OnNextWindow([act](HWND dialog) {
        act(dialog);
        Click(dialog, IDOK);
    });
}

inline OnNextWindow Cancelling(std::function<void(HWND dialog)> act = [](HWND) {}) {
    return OnNextWindow([act](HWND dialog) {
        act(dialog);
        Click(dialog, IDCANCEL);
    });
}

}  // namespace lingotrove::test
