#include "controls/common_dialog/common_dialog_control.h"

#include <olectl.h>

#include <array>
#include <utility>

#include "activex/automation/members.h"
#include "controls/common_dialog/dialog_settings.h"
#include "controls/dictionaries/dictionary_control.h"
#include "dialogs/common/file_dialogs.h"
#include "dialogs/common/font_dialog.h"
#include "dialogs/common/print_dialogs.h"
#include "dialogs/forms/about_box.h"
#include "platform/forms/application.h"
#include "platform/forms/printer.h"

namespace lingotrove {
namespace {

/// The error that the host's own common-dialog object raises for a cancelled dialog.
constexpr WORD kCancelCode = 32755;

}  // namespace

const MemberTable& TQoCommonDialogDispatch::Members() const {
    using Self = TQoCommonDialogDispatch;
    static const MemberTable table = TDispatch::Members().With<Self>({
        Property(49, &Self::m_commonDialog),
        Property(50, &Self::m_action, &Self::SetAction),
        Method(51, &Self::ShowColor),
        Method(52, &Self::ShowFont),
        Method(53, &Self::ShowHelp),
        Method(54, &Self::ShowOpen),
        Method(55, &Self::ShowPrinter),
        Method(56, &Self::ShowSave),
        Method(57, &Self::ShowPrinterSetupDialog),
        Method(58, &Self::ShowPrintDialog),
        Property(59, &Self::m_printer),
        Property(69, &Self::DC, &Self::SetDC),
        Method(70, &Self::ShowPageSetup),
        Property(71, &Self::DictionaryObject, &Self::SetDictionaryObject),
        Method(DISPID_ABOUTBOX, &QoShowAboutBox),
    });
    return table;
}

HRESULT TQoCommonDialogDispatch::HandleException(const std::exception& error, DISPID id, EXCEPINFO* info) {
    if (dynamic_cast<const ECancelErrorException*>(&error)) {
        return DispHandleException(error.what(), kCancelCode, info, Name());
    }
    return TDispatch::HandleException(error, id, info);
}

void TQoCommonDialogDispatch::SetAction(int action) {
    using Self = TQoCommonDialogDispatch;
    constexpr std::array kActions{&Self::ShowOpen, &Self::ShowSave,    &Self::ShowColor,
                                  &Self::ShowFont, &Self::ShowPrinter, &Self::ShowHelp};

    m_action = action >= 1 && action <= std::ssize(kActions) ? action : 0;
    if (m_action != 0) {
        (this->*kActions[action - 1])();
    }
}

int TQoCommonDialogDispatch::DC() const {
    return HandleToLong(m_printerDC.get());
}

void TQoCommonDialogDispatch::SetDC(int context) {
    if (context != DC()) {
        m_printerDC.reset(static_cast<HDC>(LongToHandle(context)));
    }
}

Variant TQoCommonDialogDispatch::DictionaryObject() const {
    const ComPtr<TQoDictionaryOCX> control = QoFindControlByDictionary(m_dictionary.Get());
    return control ? &control->Dispatch() : nullptr;
}

void TQoCommonDialogDispatch::SetDictionaryObject(const ComPtr<IDispatch>& object) {
    m_dictionary = QoDictionaryFromDispatch(object.Get());
}

bool TQoCommonDialogDispatch::ShowOpen() {
    TQoOpenDialog dialog;
    return Exchange(CheckCommonDialog("ShowOpen"), dialog);
}

bool TQoCommonDialogDispatch::ShowSave() {
    TQoSaveDialog dialog;
    return Exchange(CheckCommonDialog("ShowSave"), dialog);
}

bool TQoCommonDialogDispatch::ShowColor() {
    return Exchange(CheckCommonDialog("ShowColor"), m_colorDialog);
}

bool TQoCommonDialogDispatch::ShowFont() {
    TQoFontDialog dialog;
    return Exchange(CheckCommonDialog("ShowFont"), dialog);
}

bool TQoCommonDialogDispatch::ShowPrinter() {
    return HostSettings(m_commonDialog).Flags() & PD_PRINTSETUP ? ShowPrinterSetupDialog() : ShowPrintDialog();
}

bool TQoCommonDialogDispatch::ShowPrinterSetupDialog() {
    const HostSettings host = CheckCommonDialog("ShowPrinter");
    UseHostPrinter();
    TQoPrinterSetupDialog dialog;
    return ExecuteForPrinter(host, dialog);
}

bool TQoCommonDialogDispatch::ShowPrintDialog() {
    const HostSettings host = CheckCommonDialog("ShowPrinter");
    // The printer comes first, since choosing one resets its count of copies.
    UseHostPrinter();
    TQoPrintDialog dialog;
    ReadSettings(host, dialog);
    const bool confirmed = ExecuteForPrinter(host, dialog);
    if (confirmed) {
        WriteResults(dialog, host);
    }
    return confirmed;
}

bool TQoCommonDialogDispatch::ShowPageSetup() {
    const HostSettings host = CheckCommonDialog("ShowPrinter");
    ReadSettings(host, m_pageSetupDialog);
    return ExecuteForPrinter(host, m_pageSetupDialog);
}

bool TQoCommonDialogDispatch::ShowHelp() {
    return CheckCommonDialog("ShowHelp").Call("ShowHelp");
}

HostSettings TQoCommonDialogDispatch::CheckCommonDialog(std::string_view member) const {
    HostSettings host(m_commonDialog);
    if (!host.Has(member)) {
        throw Exception("Invalid QoCommonDialog.CommonDialog object");
    }
    return host;
}

void TQoCommonDialogDispatch::UseHostPrinter() const {
    const HostSettings printer(m_printer);
    if (!printer.Has("EndDoc")) {
        throw Exception("Invalid QoCommonDialog.Printer object");
    }
    const PrinterNames names{printer.Str("DeviceName"), printer.Str("DriverName"), printer.Str("Port")};
    if (!names.Device.empty()) {
        Guard([&] { Printer().Select(names); });
    }
}

template <typename Dialog>
bool TQoCommonDialogDispatch::Exchange(const HostSettings& host, Dialog& dialog) {
    ReadSettings(host, dialog);
    const bool confirmed = Execute(host, dialog);
    if (confirmed) {
        WriteResults(dialog, host);
    }
    return confirmed;
}

bool TQoCommonDialogDispatch::Execute(const HostSettings& host, TQoCommonDialog& dialog) const {
    dialog.SetDictionary(ChooseDictionary());
    dialog.Positions = {qodpCenter};
    if (&dialog != &m_pageSetupDialog) {
        dialog.HelpContext = host.Int("HelpContext");
    }
    Application().HelpFile = host.Str("HelpFile");

    const bool confirmed = dialog.Execute();
    if (!confirmed && host.Bool("CancelError")) {
        throw ECancelErrorException();
    }
    return confirmed;
}

bool TQoCommonDialogDispatch::ExecuteForPrinter(const HostSettings& host, TQoCommonDialog& dialog) {
    if (!Execute(host, dialog)) {
        return false;
    }
    m_printerDC = host.Flags() & PD_RETURNIC ? Printer().CreateInformationContext() : Printer().CreateDeviceContext();
    if (host.Bool("PrinterDefault")) {
        Printer().MakeDefault();
    }
    return true;
}

TQoDictionary* TQoCommonDialogDispatch::ChooseDictionary() const {
    if (m_dictionary) {
        return m_dictionary.Get();
    }
    const ComPtr<TQoDictionaryOCX> first = QoFirstDictionaryControl();
    return first ? first->GetDictionary() : nullptr;
}

}  // namespace lingotrove
