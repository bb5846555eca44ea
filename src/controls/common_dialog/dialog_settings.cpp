#include "controls/common_dialog/dialog_settings.h"

#include <string>
#include <utility>

#include "dialogs/common/color_dialog.h"
#include "dialogs/common/file_dialogs.h"
#include "dialogs/common/font_dialog.h"
#include "dialogs/common/option_flags.h"
#include "dialogs/common/page_setup_dialog.h"
#include "dialogs/common/print_dialogs.h"
#include "platform/base/files.h"

namespace lingotrove {
namespace {

constexpr std::pair<const char*, TFontStyle> kFontStyles[] = {
    {"FontBold", fsBold},
    {"FontItalic", fsItalic},
    {"FontUnderline", fsUnderline},
    {"FontStrikethru", fsStrikeOut},
};

/// Changes those of the host's flags that are in `mask`.
void WriteFlags(const HostSettings& host, DWORD mask, DWORD flags) {
    host.Put("Flags", (host.Flags() & ~mask) | (flags & mask));
}

/// Several files are their folder and then their names, with blanks between them.
std::string JoinedFileNames(const TQoOpenDialog& dialog) {
    if (dialog.Files.Count() < 2) {
        return dialog.FileName();
    }
    std::string names = ExtractFilePath(dialog.FileName());
    if (names.ends_with('\\')) {
        names.pop_back();
    }
    for (const std::string& file : dialog.Files.Lines()) {
        names += ' ' + ExtractFileName(file);
    }
    return names;
}

}  // namespace

void ReadSettings(const HostSettings& host, TQoOpenDialog& dialog) {
    dialog.DefaultExt = host.Str("DefaultExt");
    dialog.SetFileName(host.Str("FileName"));
    dialog.Filter = host.Str("Filter");
    dialog.SetFilterIndex(host.Int("FilterIndex"));
    dialog.SetInitialDir(host.Str("InitDir"));
    dialog.Options = FlagsToOptions<TOpenOption>(host.Flags());
    dialog.Title = host.Str("DialogTitle");
}

void WriteResults(const TQoOpenDialog& dialog, const HostSettings& host) {
    host.Put("FileName", JoinedFileNames(dialog));
    host.Put("FilterIndex", dialog.FilterIndex());
    WriteFlags(host, OFN_EXTENSIONDIFFERENT | OFN_READONLY, OptionsToFlags(dialog.Options));
}

void ReadSettings(const HostSettings& host, TQoColorDialog& dialog) {
    dialog.Color = host.Int("Color");
    dialog.Options = FlagsToOptions<TColorDialogOption>(host.Flags());
}

void WriteResults(const TQoColorDialog& dialog, const HostSettings& host) {
    host.Put("Color", dialog.Color);
}

void ReadSettings(const HostSettings& host, TQoFontDialog& dialog) {
    const DWORD flags = host.Flags();
    dialog.Options = FlagsToOptions<TFontDialogOption>(flags);
    if (flags & CF_PRINTERFONTS) {
        dialog.Device = flags & CF_SCREENFONTS ? fdBoth : fdPrinter;
    }

    dialog.Font.SetName(host.Str("FontName"));
    dialog.Font.SetSize(host.Int("FontSize"));
    TFontStyles styles;
    for (const auto& [name, style] : kFontStyles) {
        styles.Assign(style, host.Bool(name));
    }
    dialog.Font.SetStyle(styles);
    dialog.MaxFontSize = host.Int("Max");
    dialog.MinFontSize = host.Int("Min");
}

void WriteResults(const TQoFontDialog& dialog, const HostSettings& host) {
    host.Put("FontName", dialog.Font.Name());
    host.Put("FontSize", dialog.Font.Size());
    for (const auto& [name, style] : kFontStyles) {
        host.Put(name, dialog.Font.Style().Has(style));
    }
}

void ReadSettings(const HostSettings& host, TQoPrintDialog& dialog) {
    const DWORD flags = host.Flags();
    dialog.Options = FlagsToOptions<TPrintDialogOption>(flags ^ kNegativePrintFlags);
    dialog.Collate = (flags & PD_COLLATE) != 0;
    dialog.PrintToFile = (flags & PD_PRINTTOFILE) != 0;
    dialog.PrintRange = flags & PD_PAGENUMS ? prPageNums : flags & PD_SELECTION ? prSelection : prAllPages;
    dialog.SetCopies(host.Int("Copies"));
    dialog.FromPage = host.Int("FromPage");
    dialog.ToPage = host.Int("ToPage");
    dialog.MaxPage = host.Int("Max");
    dialog.MinPage = host.Int("Min");
}

void WriteResults(const TQoPrintDialog& dialog, const HostSettings& host) {
    host.Put("Copies", dialog.Copies());
    host.Put("FromPage", dialog.FromPage);
    host.Put("ToPage", dialog.ToPage);
    WriteFlags(host, PD_COLLATE | PD_PRINTTOFILE | PD_SELECTION | PD_PAGENUMS, dialog.ChoiceFlags());
}

void ReadSettings(const HostSettings& host, TQoPageSetupDialog& dialog) {
    dialog.Options = FlagsToOptions<TQoPageSetupOption>(host.Flags());
}

}  // namespace lingotrove
