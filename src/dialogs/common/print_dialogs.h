#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dialogs/common/common_dialog.h"

namespace lingotrove {

enum TPrintRange : std::uint8_t { prAllPages, prSelection, prPageNums };
constexpr auto MemberNames(TPrintRange) {
    return std::array{"prAllPages", "prSelection", "prPageNums"};
}

enum TPrintDialogOption : std::uint8_t {
    poPrintToFile,
    poPageNums,
    poSelection,
    poWarning,
    poHelp,
    poDisablePrintToFile
};
constexpr auto MemberNames(TPrintDialogOption) {
    return std::array{"poPrintToFile", "poPageNums", "poSelection", "poWarning", "poHelp", "poDisablePrintToFile"};
}
constexpr auto SystemFlags(TPrintDialogOption) {
    return std::to_array<DWORD>(
        {PD_HIDEPRINTTOFILE, PD_NOPAGENUMS, PD_NOSELECTION, PD_NOWARNING, PD_SHOWHELP, PD_DISABLEPRINTTOFILE});
}
using TPrintDialogOptions = Set<TPrintDialogOption>;

/// The flags that stand for the absence of their option.
inline constexpr DWORD kNegativePrintFlags = PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOWARNING;

/// Lets the user choose the current printer and its settings.
class TQoPrinterSetupDialog : public TQoCommonDialog {
public:
    std::string_view ClassName() const override { return "TQoPrinterSetupDialog"; }

protected:
    bool Show(HookProcedure hook) override;
};

/// Lets the user choose the current printer, and what to print on it.
class TQoPrintDialog : public TQoCommonDialog {
public:
    std::string_view ClassName() const override { return "TQoPrintDialog"; }
    const PropertyTable& Properties() const override;

    /// Setting it sets the current printer's count too.
    int Copies() const { return m_copies; }
    void SetCopies(int copies);

    /// `Collate`, `PrintToFile` and `PrintRange` as the system's flags.
    DWORD ChoiceFlags() const;

    bool Collate = false;
    int FromPage = 0;
    int ToPage = 0;
    int MinPage = 0;
    int MaxPage = 0;
    TPrintDialogOptions Options;
    bool PrintToFile = false;
    TPrintRange PrintRange = prAllPages;

protected:
    bool Show(HookProcedure hook) override;

private:
    void TakeResults(const PRINTDLGA& record);

    int m_copies = 0;
};

}  // namespace lingotrove
