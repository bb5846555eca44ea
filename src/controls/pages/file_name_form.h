/*
 * Declares the form that a page uses to show and collect one file name.
 */
#pragma once

#include <string>
#include <string_view>

#include "controls/pages/page_form.h"
#include "platform/forms/edit.h"

namespace lingotrove {

/// A file name to type or to browse for.
class TFrmFileNamePropEdit final : public TPageForm {
public:
    TFrmFileNamePropEdit(TPropertyPage2& page, std::string_view fileFilter);

    std::string_view ClassName() const override { return "TFrmFileNamePropEdit"; }

    // Refers to the edit's own text, so copy it before changing the edit.
    const std::string& GetFileName() const { return m_fileName->Text(); }
    void SetFileName(std::string_view name) { m_fileName->SetText(name); }

private:
    void Browse();

    // An own copy, so the view passed to the constructor need not outlive it.
    std::string m_fileFilter;
    TEdit* m_fileName = nullptr;
};

}  // namespace lingotrove
