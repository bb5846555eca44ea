#include "platform/forms/label.h"

#include <array>

#include "platform/forms/canvas.h"
#include "platform/forms/dialog_keyboard.h"

namespace lingotrove {

void TLabel::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    Refresh();
}

void TLabel::SetWordWrap(bool wordWrap) {
    m_wordWrap = wordWrap;
    Refresh();
}

void TLabel::SetShowAccelChar(bool show) {
    m_showAccelChar = show;
    Refresh();
}

UINT TLabel::TextOptions() const {
    constexpr std::array kAlignments{DT_LEFT, DT_RIGHT, DT_CENTER};
    return DT_EXPANDTABS | kAlignments.at(m_alignment) | (m_wordWrap ? DT_WORDBREAK : 0) |
           (m_showAccelChar ? 0 : DT_NOPREFIX);
}

void TLabel::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    // The system's class lets screen readers find the text; the painting is ours.
    params.WindowClass = "STATIC";
    params.Style |= SS_NOTIFY;
}

void TLabel::Paint(TCanvas& canvas) {
    if (!Enabled()) {
        canvas.SetTextColor(clGrayText);
    }
    canvas.PaintText(Caption(), ClientRect(), TextOptions() | (IsRightToLeft() ? DT_RTLREADING : 0));
}

void TLabel::Command(UINT code) {
    if (code == STN_CLICKED) {
        Click();
    }
}

bool TLabel::Accelerate() {
    if (!m_showAccelChar || !FocusControl || !FocusControl->CanFocus()) {
        return false;
    }
    DialogKeyboard::Focus(*FocusControl.Get());
    return true;
}

void TLabel::TextChanged() {
    TCustomControl::TextChanged();
    Refresh();
}

void TLabel::FontChanged() {
    TCustomControl::FontChanged();
    Refresh();
}

void TLabel::Scaled() {
    Refresh();
}

void TLabel::Refresh() {
    if (m_autoSize) {
        const SIZE size = TCanvas(Font()).MeasureText(Caption(), Width(), TextOptions());
        SetSize(m_wordWrap ? Width() : size.cx, size.cy);
    }
    Invalidate();
}

}  // namespace lingotrove
