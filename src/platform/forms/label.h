#pragma once

#include <string_view>

#include "platform/forms/win_control.h"

namespace lingotrove {

class TLabel : public TCustomControl {
public:
    std::string_view ClassName() const override { return "TLabel"; }
    const PropertyTable& Properties() const override { return CaptionedProperties(); }

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);

    /// Whether the size follows the caption and the font, as it does at first. A label that wraps keeps its width.
    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wordWrap);

    /// Whether "&" marks an accelerator, as it does at first.
    void SetShowAccelChar(bool show);

    /// Gets the focus when the accelerator is pressed.
    Weak<TWinControl> FocusControl;

protected:
    /// The `DT_` options that the caption is drawn with.
    UINT TextOptions() const;

    void CreateParams(TCreateParams& params) const override;
    void Paint(TCanvas& canvas) override;
    void Command(UINT code) override;
    bool Accelerate() override;
    void TextChanged() override;
    void FontChanged() override;
    /// A label that sizes itself fits its caption at every scale, and does not take the scaled size.
    void Scaled() override;

private:
    void Refresh();

    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    bool m_showAccelChar = true;
};

}  // namespace lingotrove
