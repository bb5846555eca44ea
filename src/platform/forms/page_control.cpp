#include "platform/forms/page_control.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "platform/base/lists.h"

namespace lingotrove {

void TTabSheet::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    MakeContainer(params);
}

void TTabSheet::TextChanged() {
    TCustomControl::TextChanged();
    if (auto* pages = dynamic_cast<TPageControl*>(Parent())) {
        pages->ShowTabs();
    }
}

void TTabSheet::ParentResized() {
    if (const auto* pages = dynamic_cast<const TPageControl*>(Parent())) {
        SetBounds(pages->PageBounds());
    }
}

void TPageControl::SetActivePage(TTabSheet* page) {
    const std::vector<TTabSheet*> pages = Pages();
    if (!Contains(pages, page)) {
        page = pages.empty() ? nullptr : pages.front();
    }
    m_activePage = page;
    Send(TCM_SETCURSEL, std::ranges::find(pages, page) - pages.begin());
    for (TTabSheet* each : pages) {
        each->SetBounds(PageBounds());
        each->SetVisible(each == page);
    }
}

void TPageControl::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    MakeContainer(params);
    params.WindowClass = WC_TABCONTROLA;
}

void TPageControl::FontChanged() {
    TWinControl::FontChanged();
    SetActivePage(ActivePage());
}

LRESULT TPageControl::Notify(NMHDR& header) {
    if (header.code == TCN_SELCHANGE) {
        const std::vector<TTabSheet*> pages = Pages();
        SetActivePage(ItemAt(pages, static_cast<int>(Send(TCM_GETCURSEL))));
    }
    return 0;
}

void TPageControl::ShowTabs() {
    Send(TCM_DELETEALLITEMS);
    for (WPARAM index = 0; const TTabSheet* page : Pages()) {
        std::string caption = page->Caption();
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        Send(TCM_INSERTITEMA, index++, &tab);
    }
    SetActivePage(ActivePage());
}

TBounds TPageControl::PageBounds() const {
    RECT area = ClientRect();
    if (HandleAllocated()) {
        Send(TCM_ADJUSTRECT, FALSE, &area);
    } else {
        // The border that the window will have. Only the window knows the height of its tabs.
        ::InflateRect(&area, -4, -4);
    }
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace lingotrove
