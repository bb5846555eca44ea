/*
 * Lays out an edit and a browse button, and reports a change of either kind to the page so that it
 * can be applied.
 */
#include "controls/pages/file_name_form.h"

#include "controls/pages/browse_file.h"
#include "platform/base/files.h"
#include "platform/base/guard.h"
#include "platform/base/module.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"

namespace lingotrove {

TFrmFileNamePropEdit::TFrmFileNamePropEdit(TPropertyPage2& page, std::string_view fileFilter)
    : TPageForm(page), m_fileFilter(fileFilter) {
    SetClientSize(352, 59);
    Add<TLabel>({"Label1", "File Name", {8, 12}});
    m_fileName = &Add<TEdit>({"edtFileName", "", {72, 8, 273, 21}});
    m_fileName->OnChange = Handler([this] { OnModified(); });
    Add<TButton>({"btnBrowse", "Browse...", {72, 34, 70, 20}}).OnClick =
        Handler([this] { Guard([this] { Browse(); }); });
}

void TFrmFileNamePropEdit::Browse() {
    std::string name = GetFileName();
    const std::string folder = ExtractFilePath(name);
    if (QoBrowseFile(folder.empty() ? ExtractFilePath(ProgramFileName()) : folder, m_fileFilter, name)) {
        SetFileName(name);
        OnModified();
    }
}

}  // namespace lingotrove
