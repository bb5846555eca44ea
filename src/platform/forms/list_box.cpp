#include "platform/forms/list_box.h"

#include "platform/base/event.h"
#include "platform/base/lists.h"
#include "platform/components/properties.h"
#include "platform/forms/canvas.h"

namespace lingotrove {

TCustomListBox::TCustomListBox()
    : TCustomListControl(
          {LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_INITSTORAGE, LB_GETCURSEL, LB_SETCURSEL}) {
    SetSize(121, 97);
}

const PropertyTable& TCustomListBox::Properties() const {
    static const PropertyTable table = TCustomListControl::Properties().With({
        Published("Items", &TCustomListBox::Items),
    });
    return table;
}

void TCustomListBox::SetMultiSelect(bool multiSelect) {
    if (multiSelect != m_multiSelect) {
        m_multiSelect = multiSelect;
        RecreateWnd();
    }
}

bool TCustomListBox::Selected(int index) const {
    const Line& line = ItemAt(Lines(), index);
    if (!m_multiSelect) {
        return index == ItemIndex();
    }
    return IsMirrored() ? Send(LB_GETSEL, index) > 0 : line.Selected;
}

void TCustomListBox::SetSelected(int index, bool selected) {
    if (m_multiSelect) {
        ItemAt(Lines(), index).Selected = selected;
        if (IsMirrored()) {
            Send(LB_SETSEL, selected, index);
        }
    } else if (selected != Selected(index)) {
        SetItemIndex(selected ? index : -1);
    }
}

void TCustomListBox::SetItemHeight(int height) {
    m_itemHeight = height;
    ApplyItemHeight();
}

void TCustomListBox::SetIntegralHeight(bool integral) {
    m_integralHeight = integral;
    RecreateWnd();
}

void TCustomListBox::DblClick() {
    Fire(OnDblClick, *this);
}

void TCustomListBox::DrawLineText(TCanvas& canvas, const DRAWITEMSTRUCT& item, RECT text, UINT options) const {
    if (item.itemState & ODS_SELECTED) {
        canvas.FillRect(text, clHighlight);
        canvas.SetTextColor(clHighlightText);
    }
    if (item.itemState & ODS_FOCUS) {
        ::DrawFocusRect(item.hDC, &text);
    }
    ::InflateRect(&text, -2, 0);
    const UINT direction = IsRightToLeft() ? DT_RIGHT | options : DT_LEFT;
    canvas.PaintText(Lines().at(item.itemID).Text, text, direction | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TCustomListBox::CreateParams(TCreateParams& params) const {
    TCustomListControl::CreateParams(params);
    params.WindowClass = "LISTBOX";
    params.Style |= WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | (m_multiSelect ? LBS_EXTENDEDSEL : 0) |
                    (m_integralHeight ? 0 : LBS_NOINTEGRALHEIGHT);
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::WindowCreated() {
    ApplyItemHeight();
    TCustomListControl::WindowCreated();
}

void TCustomListBox::Command(UINT code) {
    if (code == LBN_SELCHANGE) {
        Click();
    } else if (code == LBN_DBLCLK) {
        DblClick();
    }
}

void TCustomListBox::FontChanged() {
    TCustomListControl::FontChanged();
    ApplyItemHeight();
}

void TCustomListBox::ScaleContents(int multiplier, int divisor) {
    SetItemHeight(::MulDiv(m_itemHeight, multiplier, divisor));
}

void TCustomListBox::SaveSelection() {
    TCustomListControl::SaveSelection();
    m_topIndex = static_cast<int>(Send(LB_GETTOPINDEX));
    for (int index = 0; m_multiSelect && index < Items().Count(); ++index) {
        Lines()[index].Selected = Selected(index);
    }
}

void TCustomListBox::RestoreSelection() {
    for (int index = 0; m_multiSelect && index < Items().Count(); ++index) {
        if (Lines()[index].Selected) {
            Send(LB_SETSEL, TRUE, index);
        }
    }
    TCustomListControl::RestoreSelection();
    if (m_topIndex > 0 && m_topIndex < Items().Count()) {
        Send(LB_SETTOPINDEX, m_topIndex);
    }
}

void TCustomListBox::ShowItemIndex(int index) {
    Send(m_multiSelect ? LB_SETCARETINDEX : LB_SETCURSEL, index);
}

void TCustomListBox::ApplyItemHeight() {
    if (HandleAllocated()) {
        Send(LB_SETITEMHEIGHT, 0, m_itemHeight > 0 ? m_itemHeight : TCanvas(Font()).LineHeight());
    }
}

}  // namespace lingotrove
