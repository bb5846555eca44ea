#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/common/common_dialog.h"
#include "platform/base/string_list.h"

namespace lingotrove {

enum TOpenOption : std::uint8_t {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
};
constexpr auto MemberNames(TOpenOption) {
    return std::array{"ofReadOnly",         "ofOverwritePrompt",   "ofHideReadOnly",     "ofNoChangeDir",
                      "ofShowHelp",         "ofNoValidate",        "ofAllowMultiSelect", "ofExtensionDifferent",
                      "ofPathMustExist",    "ofFileMustExist",     "ofCreatePrompt",     "ofShareAware",
                      "ofNoReadOnlyReturn", "ofNoTestFileCreate",  "ofNoNetworkButton",  "ofNoLongNames",
                      "ofOldStyleDialog",   "ofNoDereferenceLinks"};
}

/// The old style has no flag: it is the absence of OFN_EXPLORER.
constexpr auto SystemFlags(TOpenOption) {
    return std::to_array<DWORD>({OFN_READONLY, OFN_OVERWRITEPROMPT, OFN_HIDEREADONLY, OFN_NOCHANGEDIR, OFN_SHOWHELP,
                                 OFN_NOVALIDATE, OFN_ALLOWMULTISELECT, OFN_EXTENSIONDIFFERENT, OFN_PATHMUSTEXIST,
                                 OFN_FILEMUSTEXIST, OFN_CREATEPROMPT, OFN_SHAREAWARE, OFN_NOREADONLYRETURN,
                                 OFN_NOTESTFILECREATE, OFN_NONETWORKBUTTON, OFN_NOLONGNAMES, 0,
                                 OFN_NODEREFERENCELINKS});
}
using TOpenOptions = Set<TOpenOption>;

class TQoOpenDialog : public TQoCommonDialog {
public:
    std::string_view ClassName() const override { return "TQoOpenDialog"; }
    const PropertyTable& Properties() const override;
    void DefineProperties(TFiler& filer) override;

    /// While an explorer-style dialog is shown, the path that it would give if it were confirmed now.
    std::string FileName() const;
    void SetFileName(std::string_view name) { m_fileName = name; }

    /// Counts from 1. While the dialog is shown it is the filter that the user last changed to.
    int FilterIndex() const { return Handle() ? m_currentFilterIndex : m_filterIndex; }
    void SetFilterIndex(int index) { m_filterIndex = index; }

    /// Is kept without a backslash at its end, unless it is a root.
    const std::string& InitialDir() const { return m_initialDir; }
    void SetInitialDir(std::string_view folder);

    /// The part of the hook's window that the system's own items take; empty while the dialog is not shown.
    virtual RECT GetStaticRect() const;

    std::string DefaultExt;

    /// Descriptions and patterns in turn, with bars between them.
    std::string Filter;
    TOpenOptions Options{ofHideReadOnly};
    std::string Title;

    /// The chosen files, each with its folder.
    TStringList Files;

    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnTypeChange;

protected:
    virtual DialogFunction<OPENFILENAMEA> SystemDialog() const;

    bool Show(HookProcedure hook) override;
    UINT_PTR WndProc(const TMessage& message) override;
    bool WantsCtl3D() const override { return Ctl3D && !IsExplorerStyle(); }

private:
    bool IsExplorerStyle() const { return !Options.Has(ofOldStyleDialog); }
    std::string DefaultExtension() const;
    void Notified(const OFNOTIFYA& notification);
    void TakeResults(const OPENFILENAMEA& record);

    std::string m_fileName;
    std::string m_initialDir;
    int m_filterIndex = 1;
    int m_currentFilterIndex = 0;
};

class TQoSaveDialog : public TQoOpenDialog {
public:
    std::string_view ClassName() const override { return "TQoSaveDialog"; }

protected:
    DialogFunction<OPENFILENAMEA> SystemDialog() const override;
};

/// The paths in the record of a file dialog that was confirmed.
std::vector<std::string> ChosenFiles(const OPENFILENAMEA& record);

}  // namespace lingotrove
