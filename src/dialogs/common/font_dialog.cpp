#include "dialogs/common/font_dialog.h"

#include <dlgs.h>

#include <cstring>
#include <utility>

#include "dialogs/common/option_flags.h"
#include "dialogs/common/system_dialogs.h"
#include "platform/base/event.h"
#include "platform/base/text.h"
#include "platform/components/properties.h"
#include "platform/forms/application.h"
#include "platform/forms/printer.h"

namespace lingotrove {
namespace {

constexpr int kApplyButton = psh3;
constexpr int kColorList = cmb4;
constexpr int kScriptList = cmb5;

std::string FaceOf(const LOGFONTA& font) {
    return {font.lfFaceName, ::strnlen(font.lfFaceName, LF_FACESIZE)};
}

}  // namespace

const PropertyTable& TQoFontDialog::Properties() const {
    static const PropertyTable table = TQoCommonDialog::Properties().With({
        Published("Font", &TQoFontDialog::Font),
        Published("Device", &TQoFontDialog::Device).Default(fdScreen),
        Published("MinFontSize", &TQoFontDialog::MinFontSize).Default(0),
        Published("MaxFontSize", &TQoFontDialog::MaxFontSize).Default(0),
        Published("Options", &TQoFontDialog::Options),
    });
    return table;
}

bool TQoFontDialog::Show(HookProcedure hook) {
    const UniqueDC printer = Device == fdScreen ? nullptr : Printer().CreateInformationContext();
    LOGFONTA font = Font.LogFont();
    const std::string formerFace = FaceOf(font);
    m_colorModified = false;
    m_charsetModified = false;

    CHOOSEFONTA record{};
    record.lStructSize = sizeof record;
    record.hDC = printer.get();
    record.lpLogFont = &font;
    record.Flags = Flags();
    record.rgbColors = ColorToRGB(Font.Color());
    record.nSizeMin = MinFontSize;
    record.nSizeMax = MaxFontSize;
    record.lpfnHook = hook;
    if (!TaskModalDialog(QoChooseFont, record)) {
        return false;
    }

    m_charsetModified |= AnsiCompareText(FaceOf(font), formerFace) != 0;
    TakeFont(font);
    if (m_colorModified) {
        Font.SetColor(record.rgbColors);
    }
    return true;
}

UINT_PTR TQoFontDialog::WndProc(const TMessage& message) {
    if (IsCommand(message, kApplyButton, BN_CLICKED)) {
        Apply();
        return TRUE;
    }
    m_colorModified |= IsCommand(message, kColorList, CBN_SELENDOK);
    m_charsetModified |= IsCommand(message, kScriptList, CBN_SELENDOK);
    return TQoCommonDialog::WndProc(message);
}

DWORD TQoFontDialog::Flags() const {
    TFontDialogOptions options = Options;
    if (OnApply) {
        options.Include(fdApplyButton);
    }
    if (MaxFontSize < MinFontSize) {
        options.Exclude(fdLimitSize);
    }
    return CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK | OptionsToFlags(options) |
           (Device != fdPrinter ? CF_SCREENFONTS : 0) | (Device != fdScreen ? CF_PRINTERFONTS : 0);
}

void TQoFontDialog::TakeFont(const LOGFONTA& chosen) {
    FontData font = Font.Data();
    font.Name = FaceOf(chosen);
    font.Height = chosen.lfHeight;
    if (m_charsetModified) {
        font.Charset = chosen.lfCharSet;
    }
    font.Style.Assign(fsBold, chosen.lfWeight > FW_NORMAL);
    font.Style.Assign(fsItalic, chosen.lfItalic != 0);
    font.Style.Assign(fsUnderline, chosen.lfUnderline != 0);
    font.Style.Assign(fsStrikeOut, chosen.lfStrikeOut != 0);
    Font.SetData(std::move(font));
}

void TQoFontDialog::Apply() {
    HWND dialog = Handle();
    LOGFONTA font = Font.LogFont();
    ::SendMessageA(dialog, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&font));
    TakeFont(font);
    if (const LRESULT line = ::SendDlgItemMessageA(dialog, kColorList, CB_GETCURSEL, 0, 0); line != CB_ERR) {
        Font.SetColor(::SendDlgItemMessageA(dialog, kColorList, CB_GETITEMDATA, line, 0));
    }
    ReportFailure(this, [&] { Fire(OnApply, *this, dialog); });
}

}  // namespace lingotrove
