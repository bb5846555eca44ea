#include "platform/forms/control.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/base/event.h"
#include "platform/base/scope.h"
#include "platform/components/properties.h"
#include "platform/forms/win_control.h"

namespace lingotrove {

TControl::TControl() {
    m_font.OnChange = [this](FontData before) {
        before.Charset = m_font.Charset();
        if (!m_takingParentFont && before != m_font.Data()) {
            m_parentFont = false;
        }
        FontChanged();
    };
}

TControl::~TControl() {
    Retire();
    LeaveParent();
}

const PropertyTable& TControl::Properties() const {
    static const PropertyTable table = TComponent::Properties().With({
        Published("Left", &TControl::Left, &TControl::SetLeft),
        Published("Top", &TControl::Top, &TControl::SetTop),
        Published("Width", &TControl::Width, &TControl::SetWidth),
        Published("Height", &TControl::Height, &TControl::SetHeight),
        Published("Hint", &TControl::Hint, &TControl::SetHint),
        Published("Font", &TControl::m_font),
    });
    return table;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == m_parent) {
        return;
    }
    ParentChanging();
    LeaveParent();
    if (parent) {
        parent->m_controls.push_back(this);
        m_parent = parent;
        FollowParentFont();
        parent->ControlsChanged();
        ParentResized();
    }
    ParentChanged();
}

void TControl::SetBounds(const TBounds& bounds) {
    Change(m_bounds, bounds, &TControl::BoundsChanged);
}

void TControl::SetClientSize(int width, int height) {
    const RECT client = ClientRect();
    SetSize(Width() - client.right + width, Height() - client.bottom + height);
}

void TControl::SetText(std::string_view text) {
    Change(m_text, std::string(text), &TControl::TextChanged);
}

TColor TControl::Color() const {
    if (m_color) {
        return *m_color;
    }
    return m_parent ? m_parent->Color() : clBtnFace;
}

void TControl::SetColor(TColor color) {
    m_color = color;
    Invalidate();
}

void TControl::SetParentFont(bool parentFont) {
    m_parentFont = parentFont;
    FollowParentFont();
}

void TControl::ScaleBy(int multiplier, int divisor) {
    if (multiplier == divisor || multiplier <= 0 || divisor <= 0) {
        return;
    }
    const auto scaled = [&](int measure) { return ::MulDiv(measure, multiplier, divisor); };

    ScaleContents(multiplier, divisor);
    if (m_parent) {
        SetSize(scaled(Width()), scaled(Height()));
    } else {
        SetClientSize(scaled(ClientWidth()), scaled(ClientHeight()));
    }
    if (!m_parent || !m_parentFont) {
        m_font.SetHeight(scaled(m_font.Height()));
    }
    Scaled();
}

void TControl::Click() {
    Fire(OnClick, *this);
}

const PropertyTable& TControl::CaptionedProperties() const {
    static const PropertyTable table = TControl::Properties().With({
        Published("Caption", &TControl::Caption, &TControl::SetCaption),
    });
    return table;
}

void TControl::FollowParentFont() {
    if (m_parent && m_parentFont) {
        const ScopedValue taking(m_takingParentFont, true);
        m_font.Assign(m_parent->Font());
    }
}

void TControl::LeaveParent() {
    if (TWinControl* parent = std::exchange(m_parent, nullptr)) {
        // Controls are destroyed last first, so the search from the end stops at once.
        std::vector<TControl*>& siblings = parent->m_controls;
        siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
        parent->ControlsChanged();
    }
}

}  // namespace lingotrove
