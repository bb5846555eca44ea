#pragma once

#include <string_view>

#include "platform/forms/form.h"

namespace lingotrove {

/// What push buttons, check boxes and radio buttons share.
class TButtonControl : public TWinControl {
public:
    TButtonControl() { SetTabStop(true); }

    std::string_view ClassName() const override { return "TButtonControl"; }
    const PropertyTable& Properties() const override { return CaptionedProperties(); }

protected:
    void CreateParams(TCreateParams& params) const override;
    void Command(UINT code) override;
    bool Accelerate() override;
};

class TButton : public TButtonControl {
public:
    TButton() { SetSize(75, 25); }

    std::string_view ClassName() const override { return "TButton"; }

    /// Gives the form `ModalResult` before `OnClick`, which may take it back.
    void Click() override;

    /// The default button answers Enter unless another button has the focus.
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault);

    /// Whether the button answers Esc.
    bool Cancel = false;
    TModalResult ModalResult = mrNone;

protected:
    void CreateParams(TCreateParams& params) const override;
    LRESULT WndProc(const TMessage& message) override;
    bool DialogKey(WPARAM key) override;

private:
    bool AnswersEnter(HWND focus) const;
    static void MarkDefaultButton(TWinControl& parent, HWND focus);

    bool m_default = false;
};

}  // namespace lingotrove
