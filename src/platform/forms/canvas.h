#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

#include "platform/base/handles.h"
#include "platform/forms/color.h"

namespace lingotrove {

class TFont;

/// Draws and measures in one font, which must not change meanwhile.
class TCanvas {
public:
    /// On a borrowed device context, which is left as it was found.
    TCanvas(HDC context, const TFont& font);

    /// For measuring as on the screen.
    explicit TCanvas(const TFont& font);

    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    HDC Handle() const { return m_context; }

    SIZE TextExtent(std::string_view text) const;
    int TextWidth(std::string_view text) const { return TextExtent(text).cx; }
    int LineHeight() const;

    /// The room that `PaintText` needs with the same `DT_` options when it is given `width`.
    SIZE MeasureText(std::string_view text, int width, UINT options) const;

    void SetTextColor(TColor color);
    void PaintText(std::string_view text, RECT bounds, UINT options);

    void FillRect(const RECT& bounds, TColor color);
    void FrameRect(const RECT& bounds, TColor color);
    void Polyline(std::initializer_list<POINT> points, TColor color);
    void DrawBitmap(int x, int y, HBITMAP bitmap);

private:
    void Prepare(const TFont& font);

    UniqueDC m_ownContext;
    HDC m_context;
    int m_savedState = 0;
};

}  // namespace lingotrove
