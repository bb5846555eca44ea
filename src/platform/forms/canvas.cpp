#include "platform/forms/canvas.h"

#include "platform/base/errors.h"
#include "platform/forms/font.h"

namespace lingotrove {
namespace {

UniqueDC CreateMemoryContext() {
    UniqueDC context(::CreateCompatibleDC(nullptr));
    if (!context) {
        throw EOutOfResources("Failed to create a device context. Out of resources");
    }
    return context;
}

UniqueGdiObject<HBRUSH> CreateBrush(TColor color) {
    return UniqueGdiObject<HBRUSH>(::CreateSolidBrush(ColorToRGB(color)));
}

}  // namespace

TCanvas::TCanvas(HDC context, const TFont& font) : m_context(context) {
    Prepare(font);
}

TCanvas::TCanvas(const TFont& font) : m_ownContext(CreateMemoryContext()), m_context(m_ownContext.get()) {
    Prepare(font);
}

TCanvas::~TCanvas() {
    ::RestoreDC(m_context, m_savedState);
}

SIZE TCanvas::TextExtent(std::string_view text) const {
    SIZE extent{};
    ::GetTextExtentPoint32A(m_context, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

int TCanvas::LineHeight() const {
    return TextExtent(" ").cy;
}

SIZE TCanvas::MeasureText(std::string_view text, int width, UINT options) const {
    if (text.empty()) {
        return {0, LineHeight()};
    }
    RECT bounds{0, 0, width, 0};
    ::DrawTextA(m_context, text.data(), static_cast<int>(text.size()), &bounds, options | DT_CALCRECT);
    return {bounds.right, bounds.bottom};
}

void TCanvas::SetTextColor(TColor color) {
    ::SetTextColor(m_context, ColorToRGB(color));
}

void TCanvas::PaintText(std::string_view text, RECT bounds, UINT options) {
    ::DrawTextA(m_context, text.data(), static_cast<int>(text.size()), &bounds, options);
}

void TCanvas::FillRect(const RECT& bounds, TColor color) {
    ::FillRect(m_context, &bounds, CreateBrush(color).get());
}

void TCanvas::FrameRect(const RECT& bounds, TColor color) {
    ::FrameRect(m_context, &bounds, CreateBrush(color).get());
}

void TCanvas::Polyline(std::initializer_list<POINT> points, TColor color) {
    const UniqueGdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, ColorToRGB(color)));
    ::SelectObject(m_context, pen.get());
    ::Polyline(m_context, points.begin(), static_cast<int>(points.size()));
    ::SelectObject(m_context, ::GetStockObject(BLACK_PEN));
}

void TCanvas::DrawBitmap(int x, int y, HBITMAP bitmap) {
    BITMAP format{};
    ::GetObjectA(bitmap, sizeof format, &format);
    const UniqueDC source = CreateMemoryContext();
    ::SelectObject(source.get(), bitmap);
    ::BitBlt(m_context, x, y, format.bmWidth, format.bmHeight, source.get(), 0, 0, SRCCOPY);
}

void TCanvas::Prepare(const TFont& font) {
    m_savedState = ::SaveDC(m_context);
    ::SelectObject(m_context, font.Handle());
    ::SetBkMode(m_context, TRANSPARENT);
    SetTextColor(font.Color());
}

}  // namespace lingotrove
