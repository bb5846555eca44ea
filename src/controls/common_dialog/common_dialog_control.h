#pragma once

#include <string_view>

#include "activex/control/dispatch.h"
#include "activex/control/ocx_control.h"
#include "controls/common_dialog/host_settings.h"
#include "dialogs/common/color_dialog.h"
#include "dialogs/common/page_setup_dialog.h"
#include "platform/base/handles.h"

namespace lingotrove {

/// The user cancelled a dialog, and the host wants to hear of that as an error.
class ECancelErrorException : public Exception {
public:
    ECancelErrorException() : Exception("Cancel button pressed") {}
};

/// Shows the system's dialogs in a dictionary's language on behalf of the host's own common-dialog object, which holds
/// their settings and gets their results. It has no events and stores nothing.
class TQoCommonDialogOCX final : public TOcxControl {
public:
    using TOcxControl::TOcxControl;
};

class TQoCommonDialogDispatch final : public TDispatch {
public:
    using TDispatch::TDispatch;

    const MemberTable& Members() const override;

private:
    HRESULT HandleException(const std::exception& error, DISPID id, EXCEPINFO* info) override;

    void SetAction(int action);
    int DC() const;
    void SetDC(int context);
    Variant DictionaryObject() const;
    void SetDictionaryObject(const ComPtr<IDispatch>& object);

    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    bool ShowFont();
    bool ShowPrinter();
    bool ShowPrinterSetupDialog();
    bool ShowPrintDialog();
    bool ShowPageSetup();
    bool ShowHelp();

    /// The host's common-dialog object, which must have this member.
    HostSettings CheckCommonDialog(std::string_view member) const;

    /// Makes the printer of the host's printer object the current one, if the system knows it.
    void UseHostPrinter() const;

    template <typename Dialog>
    bool Exchange(const HostSettings& host, Dialog& dialog);
    bool Execute(const HostSettings& host, TQoCommonDialog& dialog) const;
    bool ExecuteForPrinter(const HostSettings& host, TQoCommonDialog& dialog);
    TQoDictionary* ChooseDictionary() const;

    /// These are kept for their custom colours and their margins.
    TQoColorDialog m_colorDialog;
    TQoPageSetupDialog m_pageSetupDialog;

    int m_action = 0;
    ComPtr<IDispatch> m_commonDialog;
    ComPtr<IDispatch> m_printer;
    UniqueDC m_printerDC;
    Weak<TQoDictionary> m_dictionary;
};

}  // namespace lingotrove
