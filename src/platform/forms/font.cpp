#include "platform/forms/font.h"

#include <utility>

#include "platform/base/event.h"
#include "platform/base/text.h"
#include "platform/components/properties.h"
#include "platform/forms/screen.h"

namespace lingotrove {
namespace {

constexpr int kPointsPerInch = 72;

}  // namespace

const PropertyTable& TFont::Properties() const {
    static const PropertyTable table = TPersistent::Properties().With({
        Published("Charset", &TFont::Charset, &TFont::SetCharset),
        Published("Color", &TFont::Color, &TFont::SetColor),
        Published("Height", &TFont::Height, &TFont::SetHeight),
        Published("Name", &TFont::Name, &TFont::SetName),
        Published("Style", &TFont::Style, &TFont::SetStyle),
    });
    return table;
}

void TFont::SetData(FontData data) {
    Replace(std::move(data), std::make_shared<UniqueGdiObject<HFONT>>());
}

void TFont::Assign(const TFont& source) {
    Replace(source.m_data, source.m_handle);
}

template <typename Value>
void TFont::SetField(Value FontData::*field, Value value) {
    FontData data = m_data;
    data.*field = std::move(value);
    SetData(std::move(data));
}

void TFont::SetName(std::string_view name) {
    SetField(&FontData::Name, std::string(name));
}

void TFont::SetHeight(int height) {
    SetField(&FontData::Height, height);
}

int TFont::Size() const {
    return -::MulDiv(Height(), kPointsPerInch, Screen().PixelsPerInch());
}

void TFont::SetSize(int size) {
    SetHeight(-::MulDiv(size, Screen().PixelsPerInch(), kPointsPerInch));
}

void TFont::SetCharset(std::uint8_t charset) {
    SetField(&FontData::Charset, charset);
}

void TFont::SetColor(TColor color) {
    SetField(&FontData::Color, color);
}

void TFont::SetStyle(TFontStyles style) {
    SetField(&FontData::Style, style);
}

LOGFONTA TFont::LogFont() const {
    LOGFONTA font{};
    font.lfHeight = Height();
    font.lfWeight = Style().Has(fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = Style().Has(fsItalic);
    font.lfUnderline = Style().Has(fsUnderline);
    font.lfStrikeOut = Style().Has(fsStrikeOut);
    font.lfCharSet = Charset();
    Truncate(Name(), LF_FACESIZE - 1).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

HFONT TFont::Handle() const {
    if (!*m_handle) {
        const LOGFONTA font = LogFont();
        m_handle->reset(::CreateFontIndirectA(&font));
    }
    return m_handle->get();
}

void TFont::Replace(FontData data, SharedHandle handle) {
    if (data == m_data) {
        return;
    }
    // A window goes on using the old handle until the event has given it the new one.
    std::swap(m_data, data);
    std::swap(m_handle, handle);
    Fire(OnChange, data);
}

}  // namespace lingotrove
