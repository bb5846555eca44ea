#pragma once

#include <string_view>

#include "platform/forms/combo_box.h"

namespace lingotrove {

/// The drives that there are when it is made.
class TDriveComboBox : public TCustomComboBox {
public:
    TDriveComboBox();

    std::string_view ClassName() const override { return "TDriveComboBox"; }

    /// A capital letter, or NUL when no drive is chosen. A letter that no drive bears chooses none.
    char Drive() const;
    void SetDrive(char drive);
};

}  // namespace lingotrove
