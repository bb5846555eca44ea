/*
 * Shows the system's colour dialog and carries the colours between the component's properties and
 * the system's record. Show parses the custom colours, runs the dialog and, if it was confirmed,
 * writes the chosen colour and the palette back as text.
 */
#include "dialogs/common/color_dialog.h"

#include <charconv>
#include <string>

#include "dialogs/common/option_flags.h"
#include "dialogs/common/system_dialogs.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

using Palette = std::array<COLORREF, 16>;

// Index 0 gives "ColorA" and index 15, the last of the palette, "ColorP".
std::string ValueName(std::size_t index) {
    return std::string("Color") + static_cast<char>('A' + index);
}

// An empty text yields CLR_INVALID, because from_chars leaves its output alone when it fails. A
// text such as "80FFx" is refused, since parsing stops before its end.
COLORREF ParseColor(const std::string& text) {
    COLORREF color = CLR_INVALID;
    const char* const end = text.data() + text.size();
    if (const auto [stop, error] = std::from_chars(text.data(), end, color, 16);
        !text.empty() && (error != std::errc{} || stop != end)) {
        throw EConvertError("'$" + text + "' is not a valid integer value");
    }
    return color;
}

}  // namespace

const PropertyTable& TQoColorDialog::Properties() const {
    static const PropertyTable table = TQoCommonDialog::Properties().With({
        Published("Color", &TQoColorDialog::Color).Default(clBlack),
        Published("CustomColors", &TQoColorDialog::CustomColors),
        Published("Options", &TQoColorDialog::Options),
    });
    return table;
}

bool TQoColorDialog::Show(HookProcedure hook) {
    Palette palette{};
    for (std::size_t index = 0; index < palette.size(); ++index) {
        palette[index] = ParseColor(CustomColors.Value(ValueName(index)));
    }

    CHOOSECOLORA record{};
    record.lStructSize = sizeof record;
    record.rgbResult = ColorToRGB(Color);
    record.lpCustColors = palette.data();
    record.Flags = CC_RGBINIT | CC_ENABLEHOOK | OptionsToFlags(Options);
    record.lpfnHook = hook;
    // After false the component may have been destroyed, so no member may be touched on this path.
    if (!TaskModalDialog(QoChooseColor, record)) {
        return false;
    }

    Color = record.rgbResult;
    for (std::size_t index = 0; index < palette.size(); ++index) {
        // Pads to six digits: 0x80FF is stored as "0080ff", which ParseColor reads back as the
        // same value.
        CustomColors.SetValue(ValueName(index), Format("%.6x", {static_cast<int>(palette[index])}));
    }
    return true;
}

}  // namespace lingotrove
