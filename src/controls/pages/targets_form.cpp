/*
 * Edits a working copy of a targets table beside the name of its file. LoadFile fills the table
 * and the lists, and the buttons change the table through the entry dialog. Each change goes
 * through TableChanged, which rebuilds the lists and marks the page. Nothing reaches the disk
 * until OfferToSave runs at apply time. Choosing a type fills the path list, and choosing a path
 * enables the edit and delete buttons.
 */
#include "controls/pages/targets_form.h"

#include <optional>
#include <utility>

#include "controls/pages/browse_file.h"
#include "controls/pages/entry_editor.h"
#include "controls/translator/host_translator.h"
#include "platform/base/files.h"
#include "platform/base/guard.h"
#include "platform/base/module.h"
#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/forms/label.h"
#include "platform/forms/message_dialog.h"
#include "platform/forms/panel.h"

namespace lingotrove {
namespace {

constexpr std::string_view kBaseCaption = "Target Properties";
constexpr std::string_view kNote =
    "Note! This file is used only at design time. You don't have to distribute it with your application.";
constexpr std::string_view kFileFilter = "Lingotrove target files (*.dat)|*.dat|All Files (*.*)|*.*|";
constexpr std::string_view kNoDefaultFile =
    "HKEY_LOCAL_MACHINE\\Software\\Lingotrove\\Visual Basic\\4.2\\RootDir\r"
    "Registry entry for default targets file not found. Please use Browse button.";

/// Tells whether `action` ran to its end.
bool ShowingErrors(const std::function<void()>& action) {
    // An exception ends the action and is shown as a message, so it does not travel on into the
    // event code or the page.
    return Guard(action, [](const std::exception& error) { MessageDlg(error.what(), mtError, {mbYes}); });
}

// Returns a copy, which stays valid when the lists are rebuilt. No selection gives an empty
// string.
std::string ChosenLine(const TListBox& list) {
    return list.ItemIndex() >= 0 ? list.Items().Get(list.ItemIndex()) : "";
}

}  // namespace

TFrmTargetsPropEdit::TFrmTargetsPropEdit(TPropertyPage2& page) : TPageForm(page) {
    SetCaption(kBaseCaption);
    SetClientSize(448, 232);
    AddFilePanel();
    AddTableControls();
    // This must come after AddTableControls, which sets the button pointers that it uses.
    UpdateButtons();
}

void TFrmTargetsPropEdit::LoadFile(const std::string& name) {
    {
        // A frame that applied the page now would offer to save the old table under the new name.
        const ScopedValue loading(m_loading, true);
        m_fileName->SetText(name);
    }
    // When there is no such file the working table stays as it is, so a table can be saved under a
    // name that does not exist yet.
    if (!SameText(name, kDefaultSetting) && FileExists(name)) {
        ShowingErrors([&] { WorkingTable.LoadFromFile(name); });
    }
    ShowTypes("");
    // The table now matches what was loaded, but the page is still marked as changed because the
    // file name may be new.
    SetModified(false);
    // A form that has no window yet has nothing to bring to the front.
    if (HandleAllocated()) {
        ::SetForegroundWindow(::GetAncestor(Handle(), GA_ROOT));
    }
}

bool TFrmTargetsPropEdit::OfferToSave() {
    const std::string name = GetFileName();
    // An unchanged table needs no saving, and neither an empty name nor the default marker is a
    // file to write to.
    if (!m_tableModified || name.empty() || name == kDefaultSetting) {
        return true;
    }
    const std::string question =
        (FileExists(name) ? "Overwrite Targets file " : "Targets file does not exist. Create the file ") + name + "?";
    // Cancelling the question also gives true, but the table stays marked as modified, so the next
    // apply asks again. Only an error while asking or saving gives false.
    return ShowingErrors([&] {
        if (MessageDlg(question, mtConfirmation, {mbYes, mbCancel}) == mrYes) {
            WorkingTable.SaveToFile(name);
            // Saving is no change that the page should apply again.
            ShowModified(false);
        }
    });
}

void TFrmTargetsPropEdit::AddFilePanel() {
    auto& panel = Add<TPanel>({"Panel1", "", {3, 3, 440, 63}});
    panel.SetBevels(bvLowered);
    panel.Add<TLabel>({"Label1", "File Name", {8, 12}});

    auto& note = panel.Add<TLabel>({"Label2", kNote, {7, 33, 337, 26}});
    note.SetAutoSize(false);
    note.SetWordWrap(true);

    m_fileName = &panel.Add<TEdit>({"edtFileName", "", {64, 8, 294, 21}});
    // Typing a name marks the table as modified too, since the file of that name has not been
    // written with this table.
    m_fileName->OnChange = Handler([this] {
        if (!m_loading) {
            SetModified(true);
        }
    });
    AddButton(panel, {"btnBrowse", "Browse...", {365, 9, 70, 20}}, [this] { Browse(); });
    AddButton(panel, {"btnDefault", "Use Default", {365, 36, 70, 20}}, [this] { UseDefault(); });
}

void TFrmTargetsPropEdit::AddTableControls() {
    m_types = &Add<TListBox>({"ListBox1", "", {3, 72, 150, 156}});
    m_types->OnClick = Handler([this] { ShowPaths(); });
    m_paths = &Add<TListBox>({"ListBox2", "", {160, 72, 201, 156}});
    m_paths->OnClick = Handler([this] { UpdateButtons(); });

    AddButton(
        *this, {"btnAdd", "Add...", {368, 112, 73, 20}}, [this] { AddEntry(); }, "Add new property entry");
    m_edit = &AddButton(
        *this, {"btnEdit", "Edit...", {368, 136, 73, 20}}, [this] { EditEntry(); }, "Edit existing property entry");
    m_delete = &AddButton(
        *this, {"btnDelete", "Delete", {368, 167, 73, 20}}, [this] { DeleteEntry(); }, "Delete property entry");
    AddButton(*this, {"btnHelp", "Help", {367, 206, 73, 20}}, ShowTargetsHelp);
}

TButton& TFrmTargetsPropEdit::AddButton(TWinControl& parent, const ControlLayout& layout, std::function<void()> action,
                                        std::string_view hint) {
    auto& button = parent.Add<TButton>(layout);
    button.SetHint(hint);
    button.SetShowHint(true);
    // Handler keeps the page alive from outside, while ShowingErrors deals with what the action
    // throws.
    button.OnClick = Handler([action = std::move(action)] { ShowingErrors(action); });
    return button;
}

void TFrmTargetsPropEdit::Browse() {
    // The default marker would mean nothing as a file name in the dialog, so it is replaced by an
    // empty one.
    std::string name = GetFileName() == kDefaultSetting ? "" : GetFileName();
    if (QoBrowseFile(ExtractFilePath(ProgramFileName()), kFileFilter, name)) {
        LoadFile(name);
    }
}

void TFrmTargetsPropEdit::UseDefault() {
    LoadFile(DefaultTargetsFileName());
    // An empty name means that no default file is configured. LoadFile has already emptied the
    // edit, and the table is unchanged.
    if (GetFileName().empty()) {
        MessageDlg(kNoDefaultFile, mtWarning, {mbOK});
    }
}

void TFrmTargetsPropEdit::AddEntry() {
    // The chosen type is only a suggestion here and can be typed over, while an empty path drops
    // the entry without a message.
    const std::optional<TargetEntry> entry = TfrmPropertyEdit({ChosenLine(*m_types), ""}).Execute();
    if (entry && !entry->Path.empty()) {
        WorkingTable.Add(entry->TypeName, entry->Path);
        TableChanged(entry->TypeName);
    }
}

void TFrmTargetsPropEdit::EditEntry() {
    const std::string type = ChosenLine(*m_types);
    // A path must be chosen, or the index is -1. UpdateButtons ensures this by disabling the edit
    // button otherwise.
    const int index = m_paths->ItemIndex();
    TfrmPropertyEdit editor({type, ChosenLine(*m_paths)});
    editor.LockType();

    // The old path goes only when there is one to take its place.
    if (const std::optional<TargetEntry> entry = editor.Execute(); entry && ParsePath(entry->Path)) {
        // The old path is deleted first, while the index still refers to it. Adding first could
        // disturb the position that the index stands for.
        WorkingTable.Delete(type, index);
        WorkingTable.Add(type, entry->Path);
        TableChanged(type);
    }
}

void TFrmTargetsPropEdit::DeleteEntry() {
    if (m_paths->ItemIndex() >= 0) {
        // The type is copied before the change, because TableChanged clears the list that it came
        // from and then looks for it again.
        const std::string type = ChosenLine(*m_types);
        WorkingTable.Delete(type, m_paths->ItemIndex());
        TableChanged(type);
    }
}

// Rebuilds both lists from the table. An empty name selects no type, which leaves the path list
// empty as well.
void TFrmTargetsPropEdit::ShowTypes(std::string_view chosen) {
    TStrings& lines = m_types->Items();
    lines.Update([&] {
        lines.Clear();
        for (const TOlePropertyManager::Section& section : WorkingTable.Sections()) {
            lines.Add(section.TypeName);
        }
    });
    m_types->SetItemIndex(chosen.empty() ? -1 : lines.IndexOf(chosen));
    // The path list is refreshed directly, without relying on a click event from the new
    // selection.
    ShowPaths();
}

void TFrmTargetsPropEdit::ShowPaths() {
    m_paths->Items().Clear();
    // Of two sections with one name only the first counts, for the translator as for the buttons.
    if (const auto* section = m_types->ItemIndex() >= 0 ? WorkingTable.Find(ChosenLine(*m_types)) : nullptr) {
        // The lines keep the order of the section's paths, because the edit and delete actions use
        // the line number as the index into the table. Sorting this list would make them hit the
        // wrong path.
        for (const PropertyPath& path : section->Paths) {
            m_paths->Items().Add(PropertyPathToString(*path));
        }
    }
    UpdateButtons();
}

void TFrmTargetsPropEdit::UpdateButtons() {
    const bool chosen = m_paths->ItemIndex() >= 0;
    m_edit->SetEnabled(chosen);
    m_delete->SetEnabled(chosen);
}

void TFrmTargetsPropEdit::TableChanged(std::string_view type) {
    ShowTypes(type);
    SetModified(true);
}

// Marks the page whatever the argument is. ShowModified alone changes the flag and the caption
// without telling the frame.
void TFrmTargetsPropEdit::SetModified(bool modified) {
    ShowModified(modified);
    OnModified();
}

void TFrmTargetsPropEdit::ShowModified(bool modified) {
    m_tableModified = modified;
    // The caption is rebuilt from its base each time, so the suffix cannot pile up.
    SetCaption(std::string(kBaseCaption) + (modified ? " (modified)" : ""));
}

}  // namespace lingotrove
