#pragma once

#include <windows.h>

#include <string_view>

#include "platform/forms/win_control.h"

namespace lingotrove {

/// Shows an icon, stretched to the control's size.
class TImage : public TCustomControl {
public:
    std::string_view ClassName() const override { return "TImage"; }

    /// The icon stays the caller's.
    void SetIcon(HICON icon);

protected:
    void Paint(TCanvas& canvas) override;

private:
    HICON m_icon = nullptr;
};

}  // namespace lingotrove
