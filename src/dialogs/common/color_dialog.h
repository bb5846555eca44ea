/*
 * Declares the colour dialog as a component, whose options are named for properties and matched
 * with the system's flags.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dialogs/common/common_dialog.h"
#include "platform/base/string_list.h"
#include "platform/forms/color.h"

namespace lingotrove {

// The order counts: both functions below list their entries by enumerator value. cdSolidColor is 3
// and so belongs to the fourth name and to CC_SOLIDCOLOR. A new option needs an entry at the same
// place in each.
enum TColorDialogOption : std::uint8_t { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
constexpr auto MemberNames(TColorDialogOption) {
    return std::array{"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor", "cdAnyColor"};
}
constexpr auto SystemFlags(TColorDialogOption) {
    return std::to_array<DWORD>({CC_FULLOPEN, CC_PREVENTFULLOPEN, CC_SHOWHELP, CC_SOLIDCOLOR, CC_ANYCOLOR});
}
using TColorDialogOptions = Set<TColorDialogOption>;

class TQoColorDialog : public TQoCommonDialog {
public:
    std::string_view ClassName() const override { return "TQoColorDialog"; }
    const PropertyTable& Properties() const override;

    TColor Color = clBlack;

    /// Lines from "ColorA=0080FF" to "ColorP=...". `Execute` raises `EConvertError` for one that is not hexadecimal.
    TStringList CustomColors;
    TColorDialogOptions Options;

protected:
    bool Show(HookProcedure hook) override;
};

}  // namespace lingotrove
