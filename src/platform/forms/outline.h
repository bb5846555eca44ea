#pragma once

#include <string>
#include <string_view>

#include "platform/base/string_list.h"
#include "platform/forms/control.h"

namespace lingotrove {

/// The data of an outline. Windows has no such control, so there is no window.
class TOutline : public TControl {
public:
    std::string_view ClassName() const override { return "TOutline"; }
    const PropertyTable& Properties() const override;

    /// Items count from 1. The text of one is its line without the indentation.
    int ItemCount() const { return Lines.Count(); }
    std::string ItemText(int index) const;
    void SetItemText(int index, std::string_view text);

    /// One line for each item, indented by a tab for each level.
    TStringList Lines;
};

}  // namespace lingotrove
