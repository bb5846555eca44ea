#include "platform/forms/list_view.h"

#include <commctrl.h>

#include "platform/base/text.h"
#include "platform/components/properties.h"

namespace lingotrove {

const PropertyTable& TListColumn::Properties() const {
    static const PropertyTable table = TPersistent::Properties().With({
        Published("Caption", &TListColumn::Caption, &TListColumn::SetCaption),
    });
    return table;
}

void TListColumn::SetCaption(std::string_view caption) {
    m_caption = caption;
    Describe(LVM_SETCOLUMNA, LVCF_TEXT);
}

void TListColumn::Describe(UINT message, UINT fields) {
    LVCOLUMNA column{};
    column.mask = fields;
    column.cx = m_width;
    column.pszText = m_caption.data();
    m_view.Send(message, m_index, &column);
}

TListView::TListView() {
    SetSize(250, 150);
    SetTabStop(true);
}

const PropertyTable& TListView::Properties() const {
    static const PropertyTable table = TWinControl::Properties().With({
        Published("Columns", &TListView::m_columns),
    });
    return table;
}

TListColumn& TListView::AddColumn(std::string_view caption, int width) {
    TListColumn& column = m_columns.Add(*this, m_columns.Count(), caption, width);
    column.Describe(LVM_INSERTCOLUMNA, LVCF_TEXT | LVCF_WIDTH);
    return column;
}

TListItem& TListView::AddItem(std::string_view caption) {
    TListItem& item = m_items.Add();
    item.Caption = caption;
    Send(LVM_SETITEMCOUNT, m_items.Count());
    return item;
}

void TListView::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.WindowClass = WC_LISTVIEWA;
    params.Style |= LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListView::WindowCreated() {
    for (int index = 0; index < m_columns.Count(); ++index) {
        m_columns[index].Describe(LVM_INSERTCOLUMNA, LVCF_TEXT | LVCF_WIDTH);
    }
    Send(LVM_SETITEMCOUNT, m_items.Count());
}

LRESULT TListView::Notify(NMHDR& header) {
    if (header.code == LVN_GETDISPINFOA) {
        const LVITEMA& cell = reinterpret_cast<NMLVDISPINFOA&>(header).item;
        if ((cell.mask & LVIF_TEXT) && cell.cchTextMax > 0) {
            const std::string text = CellText(cell.iItem, cell.iSubItem);
            const std::string_view shown = Truncate(text, cell.cchTextMax - 1);
            cell.pszText[shown.copy(cell.pszText, shown.size())] = '\0';
        }
    }
    return 0;
}

std::string TListView::CellText(int row, int column) const {
    const TListItem& item = m_items[row];
    if (column == 0) {
        return item.Caption;
    }
    return column <= item.SubItems.Count() ? item.SubItems.Get(column - 1) : std::string();
}

}  // namespace lingotrove
