#pragma once

#include <span>
#include <vector>

#include "controls/pages/page_form.h"
#include "platform/forms/check_box.h"
#include "platform/forms/edit.h"

namespace lingotrove {

/// A set as a check box for each member and as the integer that they add up to. Either follows the other.
class TFrmOptionsPropEdit final : public TPageForm {
public:
    explicit TFrmOptionsPropEdit(TPropertyPage2& page);

    std::string_view ClassName() const override { return "TFrmOptionsPropEdit"; }

    /// Replaces the boxes, and makes the form large enough for the new ones.
    void BuildCheckBoxes(std::span<const char* const> members, int value);

    int GetValue() const;

    /// `value` with the members that the user changed as the boxes show them, and the others as they were. The
    /// changes are those since the boxes were built or `Applied` last.
    int Merged(int value) const;

    /// The changes so far have reached the controls; those that follow are counted from here.
    void Applied() { m_applied = GetValue(); }

private:
    void SetValue(int value);
    void ReadInteger();
    void ShowInteger();

    TEdit* m_integer = nullptr;
    std::vector<TCheckBox*> m_checkBoxes;
    int m_applied = 0;
    bool m_updating = false;
};

}  // namespace lingotrove
