#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dialogs/common/common_dialog.h"
#include "platform/forms/font.h"

namespace lingotrove {

enum TFontDialogOption : std::uint8_t {
    fdAnsiOnly,
    fdTrueTypeOnly,
    fdEffects,
    fdFixedPitchOnly,
    fdForceFontExist,
    fdNoFaceSel,
    fdNoOEMFonts,
    fdNoSimulations,
    fdNoSizeSel,
    fdNoStyleSel,
    fdNoVectorFonts,
    fdShowHelp,
    fdWysiwyg,
    fdLimitSize,
    fdScalableOnly,
    fdApplyButton,
};
constexpr auto MemberNames(TFontDialogOption) {
    return std::array{"fdAnsiOnly",       "fdTrueTypeOnly", "fdEffects",       "fdFixedPitchOnly",
                      "fdForceFontExist", "fdNoFaceSel",    "fdNoOEMFonts",    "fdNoSimulations",
                      "fdNoSizeSel",      "fdNoStyleSel",   "fdNoVectorFonts", "fdShowHelp",
                      "fdWysiwyg",        "fdLimitSize",    "fdScalableOnly",  "fdApplyButton"};
}
constexpr auto SystemFlags(TFontDialogOption) {
    return std::to_array<DWORD>({CF_ANSIONLY, CF_TTONLY, CF_EFFECTS, CF_FIXEDPITCHONLY, CF_FORCEFONTEXIST, CF_NOFACESEL,
                                 CF_NOOEMFONTS, CF_NOSIMULATIONS, CF_NOSIZESEL, CF_NOSTYLESEL, CF_NOVECTORFONTS,
                                 CF_SHOWHELP, CF_WYSIWYG, CF_LIMITSIZE, CF_SCALABLEONLY, CF_APPLY});
}
using TFontDialogOptions = Set<TFontDialogOption>;

enum TFontDialogDevice : std::uint8_t { fdScreen, fdPrinter, fdBoth };
constexpr auto MemberNames(TFontDialogDevice) {
    return std::array{"fdScreen", "fdPrinter", "fdBoth"};
}

class TQoFontDialog : public TQoCommonDialog {
public:
    std::string_view ClassName() const override { return "TQoFontDialog"; }
    const PropertyTable& Properties() const override;

    /// Keeps its colour unless the user chooses one, and its character set unless the user chooses one or another face.
    TFont Font;
    TFontDialogDevice Device = fdScreen;

    /// In points; they count with `fdLimitSize`.
    int MinFontSize = 0;
    int MaxFontSize = 0;
    TFontDialogOptions Options{fdEffects};

    /// Gives the dialog an Apply button, and is told when that has changed `Font`.
    std::function<void(TComponent& sender, HWND dialog)> OnApply;

protected:
    bool Show(HookProcedure hook) override;
    UINT_PTR WndProc(const TMessage& message) override;

private:
    DWORD Flags() const;
    void TakeFont(const LOGFONTA& chosen);
    void Apply();

    bool m_colorModified = false;
    bool m_charsetModified = false;
};

}  // namespace lingotrove
