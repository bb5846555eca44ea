#include "platform/forms/panel.h"

#include "platform/forms/canvas.h"

namespace lingotrove {

void TPanel::SetBevels(TPanelBevel outer, TPanelBevel inner) {
    m_outer = outer;
    m_inner = inner;
    Invalidate();
}

void TPanel::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    MakeContainer(params);
}

void TPanel::Paint(TCanvas& canvas) {
    RECT inside = ClientRect();
    for (const TPanelBevel bevel : {m_outer, m_inner}) {
        if (bevel != bvNone) {
            const UINT edge = bevel == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
            ::DrawEdge(canvas.Handle(), &inside, edge, BF_RECT | BF_ADJUST);
        }
    }
    canvas.PaintText(Caption(), inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace lingotrove
