#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "activex/host/targets_table.h"
#include "controls/pages/page_form.h"
#include "platform/forms/button.h"
#include "platform/forms/edit.h"
#include "platform/forms/list_box.h"

namespace lingotrove {

/// The name of a targets file, and a table to edit: its types in one list, the paths of the chosen type in another.
/// The form shows its own errors, and stays usable.
class TFrmTargetsPropEdit final : public TPageForm {
public:
    explicit TFrmTargetsPropEdit(TPropertyPage2& page);

    std::string_view ClassName() const override { return "TFrmTargetsPropEdit"; }

    const std::string& GetFileName() const { return m_fileName->Text(); }

    /// Shows a file's name and its table; without such a file, the table that there is.
    void LoadFile(const std::string& name);

    /// Offers to write a changed table to its file. False when that was wanted and failed.
    bool OfferToSave();

    TOlePropertyManager WorkingTable;

private:
    void AddFilePanel();
    void AddTableControls();
    TButton& AddButton(TWinControl& parent, const ControlLayout& layout, std::function<void()> action,
                       std::string_view hint = {});

    void Browse();
    void UseDefault();
    void AddEntry();
    void EditEntry();
    void DeleteEntry();

    void ShowTypes(std::string_view chosen);
    void ShowPaths();
    void UpdateButtons();
    void TableChanged(std::string_view type);
    /// Marks the table as changed or not, and the page as changed.
    void SetModified(bool modified);
    void ShowModified(bool modified);

    TEdit* m_fileName = nullptr;
    TListBox* m_types = nullptr;
    TListBox* m_paths = nullptr;
    TButton* m_edit = nullptr;
    TButton* m_delete = nullptr;
    bool m_tableModified = false;
    bool m_loading = false;
};

}  // namespace lingotrove
