#pragma once

#include <string_view>

#include "platform/forms/button.h"

namespace lingotrove {

/// A button with a mark beside its caption.
class TCheckableButton : public TButtonControl {
public:
    TCheckableButton() { SetSize(97, 17); }

    /// A change raises `OnClick`, whoever makes it; only a radio button that loses its mark stays silent.
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);

    /// The side of the mark that the caption stands on: at first the right.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);

protected:
    virtual void CheckedChanged();

    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    bool Accelerate() override;

private:
    DWORD AlignmentStyle() const { return m_alignment == taLeftJustify ? BS_LEFTTEXT : 0; }

    TAlignment m_alignment = taRightJustify;
    bool m_checked = false;
};

class TCustomCheckBox : public TCheckableButton {
public:
    std::string_view ClassName() const override { return "TCustomCheckBox"; }

    void Click() override { SetChecked(!Checked()); }

protected:
    void CreateParams(TCreateParams& params) const override;
};

class TCheckBox : public TCustomCheckBox {
public:
    std::string_view ClassName() const override { return "TCheckBox"; }
};

}  // namespace lingotrove
