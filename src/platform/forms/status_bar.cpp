#include "platform/forms/status_bar.h"

#include <commctrl.h>

#include <array>
#include <vector>

#include "platform/components/properties.h"

namespace lingotrove {

const PropertyTable& TStatusPanel::Properties() const {
    static const PropertyTable table = TPersistent::Properties().With({
        Published("Text", &TStatusPanel::Text, &TStatusPanel::SetText),
    });
    return table;
}

void TStatusPanel::SetText(std::string_view text) {
    m_text = text;
    m_bar.ShowPanels();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    m_bar.ShowPanels();
}

const PropertyTable& TStatusBar::Properties() const {
    static const PropertyTable table = TWinControl::Properties().With({
        Published("Panels", &TStatusBar::m_panels),
    });
    return table;
}

TStatusPanel& TStatusBar::AddPanel(std::string_view text, int width, TAlignment alignment) {
    TStatusPanel& panel = m_panels.Add(*this, text, width, alignment);
    ShowPanels();
    return panel;
}

void TStatusBar::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.WindowClass = STATUSCLASSNAMEA;
    params.Style |= CCS_NORESIZE | CCS_NOPARENTALIGN;
}

void TStatusBar::ParentResized() {
    SetBounds({0, Parent()->ClientHeight() - Height(), Parent()->ClientWidth(), Height()});
}

void TStatusBar::ShowPanels() {
    if (m_panels.Count() == 0) {
        return;
    }
    std::vector<int> rightEdges;
    for (int index = 0, edge = 0; index < m_panels.Count(); ++index) {
        rightEdges.push_back(edge += m_panels[index].Width());
    }
    rightEdges.back() = -1;
    Send(SB_SETPARTS, rightEdges.size(), rightEdges.data());

    // The window aligns a text by the tabs in front of it.
    constexpr std::array kAlignmentTabs{"", "\t\t", "\t"};
    for (int index = 0; index < m_panels.Count(); ++index) {
        const TStatusPanel& panel = m_panels[index];
        Send(SB_SETTEXTA, index, (kAlignmentTabs.at(panel.Alignment()) + panel.Text()).c_str());
    }
}

}  // namespace lingotrove
