/*
 * Builds a small modal dialog that takes a type name and a property path, and returns both as
 * typed. A caller may lock the type between construction and Execute.
 */
#include "controls/pages/entry_editor.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"

namespace lingotrove {

// The entry supplies the starting texts. The form owns the edits that Add makes, and the two
// members merely point at them.
TfrmPropertyEdit::TfrmPropertyEdit(const TargetEntry& entry) {
    SetBorderStyle(bsDialog);
    SetCaption("Property");
    SetClientSize(302, 91);
    Position = poScreenCenter;

    Add<TLabel>({"Label1", "Object Type", {8, 12}});
    auto& pathLabel = Add<TLabel>({"Label2", "Property Name", {8, 39}});
    m_path = &Add<TEdit>({"edtPropertyName", entry.Path, {88, 35, 209, 21}});
    m_typeName = &Add<TEdit>({"edtObjectType", entry.TypeName, {88, 8, 209, 21}});
    // Where a wider font stands in for the form's, the label would run into its edit.
    pathLabel.SetLeft(std::min(pathLabel.Left(), m_path->Left() - pathLabel.Width() - 1));

    auto& ok = Add<TButton>({"Button1", "OK", {88, 64, 57, 20}});
    ok.SetDefault(true);
    ok.ModalResult = mrOk;

    auto& cancel = Add<TButton>({"Button2", "Cancel", {152, 64, 57, 20}});
    cancel.Cancel = true;
    cancel.ModalResult = mrCancel;

    Add<TButton>({"Button3", "Help", {240, 64, 57, 20}}).OnClick = [](TComponent&) { ShowTargetsHelp(); };
}

void TfrmPropertyEdit::LockType() {
    m_typeName->SetReadOnly(true);
    m_typeName->SetColor(clBtnFace);
}

// Any result other than OK gives nothing. The texts are not checked here, so an empty or malformed
// path comes back too, and the caller must test it.
std::optional<TargetEntry> TfrmPropertyEdit::Execute() {
    if (ShowModal() != mrOk) {
        return std::nullopt;
    }
    return TargetEntry{m_typeName->Text(), m_path->Text()};
}

void ShowTargetsHelp() {
    Application().HelpJump("VBTARGETS");
}

}  // namespace lingotrove
