#include "platform/forms/dialog_units.h"

#include <string_view>

#include "platform/forms/canvas.h"

namespace lingotrove {

DialogUnits GetAveCharSize(const TCanvas& canvas) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const SIZE extent = canvas.TextExtent(kLetters);
    return {extent.cx / static_cast<int>(kLetters.size()), extent.cy};
}

}  // namespace lingotrove
