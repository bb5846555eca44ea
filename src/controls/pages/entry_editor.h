#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/edit.h"
#include "platform/forms/form.h"

namespace lingotrove {

/// One path of the targets table, with the type of control that it is for.
struct TargetEntry {
    std::string TypeName;
    std::string Path;
};

/// The dialog in which an entry of the targets table is typed.
class TfrmPropertyEdit final : public TForm {
public:
    explicit TfrmPropertyEdit(const TargetEntry& entry);

    std::string_view ClassName() const override { return "TfrmPropertyEdit"; }

    /// Leaves only the path to be edited.
    void LockType();

    /// Shows the form modally; nothing when the user cancels it.
    std::optional<TargetEntry> Execute();

private:
    TEdit* m_path = nullptr;
    TEdit* m_typeName = nullptr;
};

/// Shows the help topic that explains the targets table.
void ShowTargetsHelp();

}  // namespace lingotrove
