#pragma once

#include <string_view>
#include <vector>

#include "platform/forms/win_control.h"

namespace lingotrove {

/// A page of the page control that is its parent, which places and shows it.
class TTabSheet : public TCustomControl {
public:
    std::string_view ClassName() const override { return "TTabSheet"; }
    const PropertyTable& Properties() const override { return CaptionedProperties(); }

protected:
    void CreateParams(TCreateParams& params) const override;
    void TextChanged() override;
    void ParentResized() override;
};

class TPageControl : public TWinControl {
public:
    TPageControl() { SetTabStop(true); }

    std::string_view ClassName() const override { return "TPageControl"; }

    std::vector<TTabSheet*> Pages() const { return ControlsOf<TTabSheet>(); }

    /// The first page, until another is chosen; null only when there are none.
    TTabSheet* ActivePage() const { return m_activePage.Get(); }
    void SetActivePage(TTabSheet* page);

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override { ShowTabs(); }
    void ControlsChanged() override { ShowTabs(); }
    void FontChanged() override;
    LRESULT Notify(NMHDR& header) override;

private:
    friend class TTabSheet;

    void ShowTabs();
    TBounds PageBounds() const;

    Weak<TTabSheet> m_activePage;
};

}  // namespace lingotrove
