#include "engine/text/keyboard.h"

#include <algorithm>
#include <vector>

#include "engine/text/identifiers.h"
#include "platform/base/process_wide.h"

namespace lingotrove {
namespace {

std::vector<HKL> InstalledLayouts() {
    std::vector<HKL> layouts(::GetKeyboardLayoutList(0, nullptr));
    if (!layouts.empty()) {
        layouts.resize(::GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data()));
    }
    return layouts;
}

HKL FindLayout(std::span<const HKL> layouts, int mask, int wanted) {
    const auto found = std::ranges::find(layouts, wanted, [&](HKL layout) { return HandleToLong(layout) & mask; });
    return found != layouts.end() ? *found : nullptr;
}

}  // namespace

HKL ChooseKeyboardLayout(std::span<const HKL> layouts, int langId) {
    const HKL exact = FindLayout(layouts, 0xFFFF, langId);
    return exact ? exact : FindLayout(layouts, 0xFF, QoGetPrimaryFromLocale(langId));
}

HKL QoSetKeyboardLayout(int langId) {
    const HKL layout = ChooseKeyboardLayout(InstalledLayouts(), langId);
    return layout ? ::ActivateKeyboardLayout(layout, 0) : QoResetKeyboardLayout();
}

HKL QoResetKeyboardLayout() {
    return ::ActivateKeyboardLayout(ProcessWide<SavedKeyboardLayout>::Get().Handle, 0);
}

}  // namespace lingotrove
