#pragma once

#include <windows.h>

#include <string_view>

#include "platform/forms/form.h"

namespace lingotrove {

class TOcxControl;

/// The form inside a control's frame window. It owns the control's component, and stands for a control that is
/// invisible at run time with the control's toolbox bitmap.
class TOcxFrameForm final : public TForm {
public:
    TOcxFrameForm(TOcxControl& control, HWND parent);
    ~TOcxFrameForm() override;

    std::string_view ClassName() const override { return "TOcxFrameForm"; }
    [[nodiscard]] ComPtr<IUnknown> KeepAlive() const override;

    bool IsInvisibleAtRunTime() const;

    /// Whether the host is in design mode, and so the component is being designed.
    bool Designing = false;

private:
    bool IsDesigningComponent(const TComponent& /*component*/) const override { return Designing; }
    void Paint(TCanvas& canvas) override;

    TOcxControl& m_control;
};

}  // namespace lingotrove
