#pragma once

#include <windows.h>

#include <span>

namespace lingotrove {

/// The layout of the thread that started the library.
struct SavedKeyboardLayout {
    HKL Handle = ::GetKeyboardLayout(0);
};

/// The first layout for exactly this language, else the first for its primary language, else null.
HKL ChooseKeyboardLayout(std::span<const HKL> layouts, int langId);

/// Activates the installed layout for a language, or else the saved one. Both give the layout that was active before.
HKL QoSetKeyboardLayout(int langId);
HKL QoResetKeyboardLayout();

}  // namespace lingotrove
