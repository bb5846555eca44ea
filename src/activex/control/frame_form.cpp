#include "activex/control/frame_form.h"

#include "activex/control/ocx_control.h"
#include "platform/base/module.h"
#include "platform/forms/canvas.h"

namespace lingotrove {

TOcxFrameForm::TOcxFrameForm(TOcxControl& control, HWND parent) : m_control(control) {
    Name = "OcxFrameForm";
    SetCaption("OcxFrame");
    SetParentWindow(parent);
    // A host may draw the control before it has ever set its size.
    SIZE size{115, 27};
    control.AdjustExtent(size);
    SetBounds({0, 0, size.cx, size.cy});
    Font().SetHeight(-9);
}

TOcxFrameForm::~TOcxFrameForm() {
    // The component may ask its owner for the design test while it goes.
    DestroyComponents();
}

ComPtr<IUnknown> TOcxFrameForm::KeepAlive() const {
    return &m_control;
}

bool TOcxFrameForm::IsInvisibleAtRunTime() const {
    return (m_control.Entry().MiscStatus & OLEMISC_INVISIBLEATRUNTIME) != 0;
}

void TOcxFrameForm::Paint(TCanvas& canvas) {
    const int w = Width();
    const int h = Height();
    if (!IsInvisibleAtRunTime() || w < 3 || h < 3) {
        return;
    }
    const UniqueGdiObject<HBITMAP> bitmap(
        ::LoadBitmapA(ThisModule(), MAKEINTRESOURCEA(m_control.Entry().ToolboxBitmapID)));
    if (bitmap) {
        canvas.DrawBitmap(2, 2, bitmap.get());
    }
    canvas.FrameRect({0, 0, w, h}, clBlack);
    canvas.Polyline({{1, h - 2}, {1, 1}, {w - 3, 1}}, clWhite);
    canvas.Polyline({{1, h - 2}, {w - 2, h - 2}, {w - 2, 1}}, clGray);
    canvas.Polyline({{2, h - 3}, {w - 3, h - 3}, {w - 3, 2}}, clGray);
}

}  // namespace lingotrove
