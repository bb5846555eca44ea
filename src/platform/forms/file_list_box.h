#pragma once

#include <string>
#include <string_view>

#include "platform/forms/list_box.h"

namespace lingotrove {

/// The ordinary files of a directory.
class TFileListBox : public TCustomListBox {
public:
    std::string_view ClassName() const override { return "TFileListBox"; }

    /// Raises `EInOutError` for a directory that cannot be read.
    void SetDirectory(const std::string& directory);
};

}  // namespace lingotrove
