#include "activex/control/view_object.h"

#include "activex/control/frame.h"
#include "activex/control/frame_form.h"
#include "activex/control/himetric.h"
#include "platform/base/scope.h"

namespace lingotrove {
namespace {

constexpr DWORD kAllAspects = DVASPECT_CONTENT | DVASPECT_THUMBNAIL | DVASPECT_ICON | DVASPECT_DOCPRINT;

/// Paints pixel for pixel at a place in the device's logical coordinates.
void PaintUnscaled(TOcxFrameForm& form, HDC dc, POINT place) {
    ::LPtoDP(dc, &place, 1);
    const ScopeExit restore([dc, saved = ::SaveDC(dc)] { ::RestoreDC(dc, saved); });
    ::SetViewportOrgEx(dc, 0, 0, nullptr);
    ::SetWindowOrgEx(dc, 0, 0, nullptr);
    ::SetMapMode(dc, MM_TEXT);
    form.PaintTo(dc, place.x, place.y);
}

}  // namespace

STDMETHODIMP TViewObject2::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                                const RECTL*, BOOL(CALLBACK*)(ULONG_PTR), ULONG_PTR) {
    if (aspect == DVASPECT_ICON || aspect == DVASPECT_THUMBNAIL) {
        return S_OK;
    }
    if (!bounds) {
        return E_POINTER;
    }
    return Serve(E_UNEXPECTED, [&] {
        if (TOcxFrameForm* const form = Control().FrameForm()) {
            Control().Frame().HandleNeeded();
            PaintUnscaled(*form, dc, {bounds->left, bounds->top});
        }
        return S_OK;
    });
}

STDMETHODIMP TViewObject2::Freeze(DWORD aspect, LONG, void*, DWORD* key) {
    const DWORD aspects = aspect & kAllAspects;
    if (key) {
        *key = aspects;
    }
    if ((m_frozenAspects & aspects) != 0) {
        return VIEW_S_ALREADY_FROZEN;
    }
    m_frozenAspects |= aspects;
    return S_OK;
}

STDMETHODIMP TViewObject2::Unfreeze(DWORD key) {
    m_frozenAspects &= ~key;
    return S_OK;
}

STDMETHODIMP TViewObject2::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) {
        return DV_E_DVASPECT;
    }
    return Serve(E_UNEXPECTED, [&] {
        const TBounds& bounds = Control().Frame().Bounds();
        SIZE pixels{bounds.Width, bounds.Height};
        Control().AdjustExtent(pixels);
        return Answer(size, PixelsToHimetric(pixels));
    });
}

}  // namespace lingotrove
