#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/components/component.h"
#include "platform/forms/font.h"
#include "platform/forms/screen.h"

namespace lingotrove {

class TWinControl;

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
constexpr auto MemberNames(TAlignment) {
    return std::array{"taLeftJustify", "taRightJustify", "taCenter"};
}

/// A place in the parent's client area, or on the screen for a form.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TBounds&, const TBounds&) = default;
};

/// A component that has a place, a text and a font. The parent shows a control; only the owner destroys it.
class TControl : public TComponent {
public:
    TControl();
    ~TControl() override;

    std::string_view ClassName() const override { return "TControl"; }
    const PropertyTable& Properties() const override;

    TWinControl* Parent() const { return m_parent; }
    void SetParent(TWinControl* parent);

    const TBounds& Bounds() const { return m_bounds; }
    void SetBounds(const TBounds& bounds);
    int Left() const { return m_bounds.Left; }
    void SetLeft(int left) { SetBounds({left, Top(), Width(), Height()}); }
    int Top() const { return m_bounds.Top; }
    void SetTop(int top) { SetBounds({Left(), top, Width(), Height()}); }
    int Width() const { return m_bounds.Width; }
    void SetWidth(int width) { SetSize(width, Height()); }
    int Height() const { return m_bounds.Height; }
    void SetHeight(int height) { SetSize(Width(), height); }
    void SetSize(int width, int height) { SetBounds({Left(), Top(), width, height}); }

    /// What is left inside the border. It is known before there is a window.
    virtual RECT ClientRect() const { return {0, 0, Width(), Height()}; }
    int ClientWidth() const { return ClientRect().right; }
    int ClientHeight() const { return ClientRect().bottom; }
    void SetClientSize(int width, int height);

    /// A control has one text, which its class publishes under either name.
    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    const std::string& Caption() const { return m_text; }
    void SetCaption(std::string_view caption) { SetText(caption); }

    const std::string& Hint() const { return m_hint; }
    void SetHint(std::string_view hint) { Change(m_hint, std::string(hint), &TControl::HintChanged); }
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show) { Change(m_showHint, show, &TControl::HintChanged); }

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { Change(m_visible, visible, &TControl::VisibleChanged); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { Change(m_enabled, enabled, &TControl::EnabledChanged); }

    /// The parent's, until the control is given one.
    TColor Color() const;
    void SetColor(TColor color);

    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }

    /// Whether the font follows the parent's. Changing it in anything but its character set ends that.
    void SetParentFont(bool parentFont);

    /// Scales the size and the font, and the place too of all that the control holds, by `multiplier / divisor`.
    void ScaleBy(int multiplier, int divisor);

    /// Has the control painted again.
    virtual void Invalidate() {}

    /// Does what a click of the user does.
    virtual void Click();

    TCursor Cursor = crDefault;
    TNotifyEvent OnClick;

protected:
    /// The published properties of a control that adds only "Caption".
    const PropertyTable& CaptionedProperties() const;

    /// The parent has been set, or the size of its client area may have changed.
    virtual void ParentResized() {}
    virtual void ParentChanging() {}
    virtual void ParentChanged() {}
    virtual void BoundsChanged() {}
    virtual void TextChanged() {}
    virtual void HintChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void FontChanged() {}
    virtual void ScaleContents(int /*multiplier*/, int /*divisor*/) {}
    /// The control has been scaled, after all that it holds.
    virtual void Scaled() {}

private:
    friend class TWinControl;

    template <typename Value>
    void Change(Value& field, Value value, void (TControl::*changed)()) {
        if (field != value) {
            field = std::move(value);
            (this->*changed)();
        }
    }

    void FollowParentFont();
    void LeaveParent();

    TWinControl* m_parent = nullptr;
    TBounds m_bounds;
    std::string m_text;
    std::string m_hint;
    std::optional<TColor> m_color;
    TFont m_font;
    bool m_parentFont = true;
    bool m_takingParentFont = false;
    bool m_showHint = false;
    bool m_visible = true;
    bool m_enabled = true;
};

}  // namespace lingotrove
