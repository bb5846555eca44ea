#pragma once

#include <string_view>

#include "platform/forms/list_control.h"

namespace lingotrove {

/// `OnClick` tells that the user has changed the selection.
class TCustomListBox : public TCustomListControl {
public:
    TCustomListBox();

    std::string_view ClassName() const override { return "TCustomListBox"; }
    const PropertyTable& Properties() const override;

    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool multiSelect);

    bool Selected(int index) const;
    void SetSelected(int index, bool selected);

    /// In pixels; 0 follows the font.
    void SetItemHeight(int height);

    /// Whether the box shrinks to a whole number of lines.
    void SetIntegralHeight(bool integral);

protected:
    /// The user has double-clicked a line.
    virtual void DblClick();

    /// For a box that draws its own lines: the text of one, with its selection and focus, into the room left for it.
    /// `options` are further `DT_` options for a box that runs from right to left.
    void DrawLineText(TCanvas& canvas, const DRAWITEMSTRUCT& item, RECT text, UINT options = DT_RTLREADING) const;

    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void Command(UINT code) override;
    void FontChanged() override;
    void ScaleContents(int multiplier, int divisor) override;
    void SaveSelection() override;
    void RestoreSelection() override;
    void ShowItemIndex(int index) override;

private:
    void ApplyItemHeight();

    int m_itemHeight = 0;
    int m_topIndex = 0;
    bool m_multiSelect = false;
    bool m_integralHeight = false;
};

class TListBox : public TCustomListBox {
public:
    std::string_view ClassName() const override { return "TListBox"; }
};

}  // namespace lingotrove
