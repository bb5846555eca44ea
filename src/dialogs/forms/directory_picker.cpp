#include "dialogs/forms/directory_picker.h"

#include "dialogs/forms/localized_form.h"
#include "dialogs/forms/message_box.h"
#include "dialogs/forms/path_label.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/forms/dialog_buttons.h"
#include "platform/forms/directory_list_box.h"
#include "platform/forms/drive_combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/file_list_box.h"

namespace lingotrove {
namespace {

constexpr TBounds kPathBounds{8, 24, 313, 20};

using ConnectDialog = WORD(WINAPI*)(HWND owner, WORD resourceType);

/// The network driver's dialog for connecting a drive; null on a system whose user library names no such driver.
ConnectDialog FindConnectDialog() {
    constexpr WORD kDriverModule = 0xFFFF;
    const auto getCaps = FindEntryPoint<HMODULE(WINAPI*)(WORD)>(::GetModuleHandleA("user32.dll"), "WNETGETCAPS");
    HMODULE driver = getCaps ? getCaps(kDriverModule) : nullptr;
    return driver ? FindEntryPoint<ConnectDialog>(driver, "WNETCONNECTDIALOG") : nullptr;
}

std::string SystemDriveRoot() {
    std::array<char, MAX_PATH> windows{};
    ::GetWindowsDirectoryA(windows.data(), windows.size());
    return SplitPath(windows.data()).front();
}

class TQoSelectDirDlg final : public TQoLXForm {
public:
    TQoSelectDirDlg(TSelectDirOpts options, int helpContext, TQoDictionary* dictionary);

    std::string_view ClassName() const override { return "TQoSelectDirDlg"; }

    const std::string& Directory() const { return m_dirEdit->Visible() ? m_dirEdit->Text() : m_dirLabel->Caption(); }
    void SetDirectory(const std::string& directory);

private:
    /// Adds a control behind the label that leads to it.
    template <typename Control>
    Control* AddLabelled(const ControlLayout& label, const TBounds& bounds);

    void AddLists();
    void AddButtons(bool prompt);
    void DirListChange();
    void DriveListChange();
    void ConfirmCreation();

    TEdit* m_dirEdit = nullptr;
    TQoPathLabel* m_dirLabel = nullptr;
    TDirectoryListBox* m_dirList = nullptr;
    TFileListBox* m_fileList = nullptr;
    TDriveComboBox* m_driveList = nullptr;
};

TQoSelectDirDlg::TQoSelectDirDlg(TSelectDirOpts options, int helpContext, TQoDictionary* dictionary)
    : TQoLXForm(dictionary) {
    SetCaption("Select Directory");
    SetClientSize(424, 255);
    Position = poScreenCenter;
    HelpContext = helpContext;

    m_dirEdit = AddLabelled<TEdit>({"", "Directory &Name:", {8, 8, 92, 13}}, kPathBounds);
    m_dirEdit->SetVisible(options.Has(sdAllowCreate));
    m_dirLabel = &Add<TQoPathLabel>({"", "", kPathBounds});
    m_dirLabel->SetVisible(!options.Has(sdAllowCreate));
    AddLists();
    AddButtons(options.Has(sdAllowCreate) && options.Has(sdPrompt));

    Translate();
    ScaleBy(Screen().PixelsPerInch(), USER_DEFAULT_SCREEN_DPI);
    m_fileList->Font().SetColor(clGrayText);
}

void TQoSelectDirDlg::SetDirectory(const std::string& directory) {
    // A drive's name alone stands for its root. The current directory may lie on a server, or be gone.
    const std::string wanted = directory.empty() ? "." : SlashSep(directory, "");
    for (const std::string& start : {wanted, std::string("."), SystemDriveRoot()}) {
        try {
            m_dirList->SetDirectory(start);
            return;
        } catch (const EInOutError&) {
            continue;
        }
    }
}

template <typename Control>
Control* TQoSelectDirDlg::AddLabelled(const ControlLayout& label, const TBounds& bounds) {
    auto& leader = Add<TLabel>(label);
    auto& control = Add<Control>({"", "", bounds});
    leader.FocusControl = &control;
    return &control;
}

void TQoSelectDirDlg::AddLists() {
    m_dirList = AddLabelled<TDirectoryListBox>({"", "&Directories:", {8, 56, 66, 13}}, {8, 72, 213, 138});
    m_dirList->SetItemHeight(17);
    m_dirList->SetIntegralHeight(true);
    m_dirList->OnChange = [this](TComponent&) { DirListChange(); };

    m_fileList = AddLabelled<TFileListBox>({"", "&Files: (*.*)", {232, 56, 57, 13}}, {232, 72, 185, 93});
    m_fileList->SetItemHeight(13);

    m_driveList = AddLabelled<TDriveComboBox>({"", "D&rives:", {232, 176, 41, 13}}, {232, 192, 185, 19});
    m_driveList->OnChange = [this](TComponent&) { DriveListChange(); };
}

void TQoSelectDirDlg::AddButtons(bool prompt) {
    const bool hasHelp = HelpContext != 0;
    TButton& ok = AddOKButton(*this, {hasHelp ? 172 : 256, 224, 75, 25});
    if (prompt) {
        ok.OnClick = [this](TComponent&) { ConfirmCreation(); };
    }
    AddCancelButton(*this, {hasHelp ? 256 : 340, 224, 75, 25});

    if (const ConnectDialog connect = FindConnectDialog()) {
        auto& network = Add<TButton>({"NetButton", "Ne&twork...", {8, 224, 75, 25}});
        network.OnClick = [this, connect](TComponent&) { connect(Handle(), RESOURCETYPE_DISK); };
    }
    if (hasHelp) {
        AddHelpButton(*this, {340, 224, 77, 27});
    }
}

void TQoSelectDirDlg::DirListChange() {
    const std::string directory = m_dirList->Directory();
    m_dirLabel->SetCaption(directory);
    m_dirEdit->SetText(directory);
    m_dirEdit->SelectAll();
    m_driveList->SetDrive(directory.front());
    m_fileList->SetDirectory(directory);
}

void TQoSelectDirDlg::DriveListChange() {
    try {
        m_dirList->SetDrive(m_driveList->Drive());
    } catch (const EInOutError&) {
        m_driveList->SetDrive(m_dirList->Directory()[0]);
        throw;
    }
}

void TQoSelectDirDlg::ConfirmCreation() {
    if (DirectoryExists(Directory())) {
        return;
    }
    // A question that fails must not count as answered.
    ModalResult = mrNone;
    if (QoMessageBox("The specified directory does not exist. Create it?", "", mtConfirmation, {mbYes, mbNo}, 0,
                     m_translator.Dictionary()) == mrYes) {
        ModalResult = mrOk;
    }
}

}  // namespace

bool QoSelectDirectory(std::string& directory, TSelectDirOpts options, int helpContext, TQoDictionary* dictionary) {
    TQoSelectDirDlg form(options, helpContext, dictionary);
    form.SetDirectory(directory);
    if (form.ShowModal() != mrOk) {
        return false;
    }
    directory = form.Directory();
    if (options.Has(sdPerformCreate)) {
        ForceDirectories(directory);
    }
    return true;
}

}  // namespace lingotrove
