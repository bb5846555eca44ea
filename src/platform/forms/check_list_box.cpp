#include "platform/forms/check_list_box.h"

#include <windowsx.h>

#include <utility>

#include "platform/base/lists.h"
#include "platform/forms/canvas.h"

namespace lingotrove {

bool TCheckListBox::Checked(int index) const {
    return ItemAt(Lines(), index).Checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
    if (std::exchange(ItemAt(Lines(), index).Checked, checked) != checked) {
        Invalidate();
    }
}

void TCheckListBox::CreateParams(TCreateParams& params) const {
    TCustomListBox::CreateParams(params);
    params.Style |= LBS_OWNERDRAWFIXED;
}

LRESULT TCheckListBox::WndProc(const TMessage& message) {
    if (message.Id == WM_LBUTTONDOWN) {
        ToggleAt({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
    } else if (message.Id == WM_CHAR && message.WParam == ' ' && ItemIndex() >= 0) {
        SetChecked(ItemIndex(), !Checked(ItemIndex()));
        return 0;
    }
    return TCustomListBox::WndProc(message);
}

void TCheckListBox::DrawItem(const DRAWITEMSTRUCT& item) {
    if (item.itemID >= Lines().size()) {
        return;
    }
    const Line& line = Lines()[item.itemID];
    RECT mark = MarkBounds(item.rcItem);
    RECT text{};
    ::SubtractRect(&text, &item.rcItem, &mark);

    TCanvas canvas(item.hDC, Font());
    canvas.FillRect(item.rcItem, Color());
    ::DrawFrameControl(item.hDC, &mark, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (line.Checked ? DFCS_CHECKED : 0));
    DrawLineText(canvas, item, text);
}

RECT TCheckListBox::MarkBounds(RECT line) const {
    const LONG side = line.bottom - line.top;
    const LONG left = IsRightToLeft() ? line.right - side : line.left;
    return {left, line.top, left + side, line.bottom};
}

void TCheckListBox::ToggleAt(POINT point) {
    for (int index = static_cast<int>(Send(LB_GETTOPINDEX)); index < Items().Count(); ++index) {
        RECT line{};
        Send(LB_GETITEMRECT, index, &line);
        if (line.bottom > point.y) {
            const RECT mark = MarkBounds(line);
            SetChecked(index, Checked(index) != static_cast<bool>(::PtInRect(&mark, point)));
            return;
        }
    }
}

}  // namespace lingotrove
