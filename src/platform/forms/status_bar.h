#pragma once

#include <string>
#include <string_view>

#include "platform/components/collection.h"
#include "platform/forms/win_control.h"

namespace lingotrove {

class TStatusBar;

class TStatusPanel final : public TPersistent {
public:
    TStatusPanel(TStatusBar& bar, std::string_view text, int width, TAlignment alignment)
        : m_bar(bar), m_text(text), m_width(width), m_alignment(alignment) {}

    std::string_view ClassName() const override { return "TStatusPanel"; }
    const PropertyTable& Properties() const override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);

    int Width() const { return m_width; }

private:
    TStatusBar& m_bar;
    std::string m_text;
    int m_width;
    TAlignment m_alignment;
};

/// Stays along the bottom of its parent. The last panel takes the room that is left.
class TStatusBar : public TWinControl {
public:
    TStatusBar() { SetHeight(19); }

    std::string_view ClassName() const override { return "TStatusBar"; }
    const PropertyTable& Properties() const override;

    const Collection<TStatusPanel>& Panels() const { return m_panels; }
    TStatusPanel& AddPanel(std::string_view text, int width, TAlignment alignment = taLeftJustify);

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override { ShowPanels(); }
    void ParentResized() override;

private:
    friend class TStatusPanel;

    void ShowPanels();

    Collection<TStatusPanel> m_panels;
};

}  // namespace lingotrove
