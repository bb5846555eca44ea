#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/handles.h"
#include "platform/base/set.h"
#include "platform/components/persistent.h"
#include "platform/forms/color.h"

namespace lingotrove {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
constexpr auto MemberNames(TFontStyle) {
    return std::array{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
}
using TFontStyles = Set<TFontStyle>;

/// All that describes a font, as a value.
struct FontData {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    std::uint8_t Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    TFontStyles Style;

    friend bool operator==(const FontData&, const FontData&) = default;
};

class TFont final : public TPersistent {
public:
    std::string_view ClassName() const override { return "TFont"; }
    const PropertyTable& Properties() const override;

    const FontData& Data() const { return m_data; }
    void SetData(FontData data);

    /// Becomes like `source`, and shares its handle.
    void Assign(const TFont& source);

    const std::string& Name() const { return m_data.Name; }
    void SetName(std::string_view name);

    /// In pixels; negative without the internal leading.
    int Height() const { return m_data.Height; }
    void SetHeight(int height);

    /// The height in points on the screen.
    int Size() const;
    void SetSize(int size);

    std::uint8_t Charset() const { return m_data.Charset; }
    void SetCharset(std::uint8_t charset);

    TColor Color() const { return m_data.Color; }
    void SetColor(TColor color);

    TFontStyles Style() const { return m_data.Style; }
    void SetStyle(TFontStyles style);

    LOGFONTA LogFont() const;

    /// Valid until the font changes.
    HFONT Handle() const;

    /// Belongs to the control whose font this is.
    std::function<void(const FontData& before)> OnChange;

private:
    using SharedHandle = std::shared_ptr<UniqueGdiObject<HFONT>>;

    template <typename Value>
    void SetField(Value FontData::*field, Value value);
    void Replace(FontData data, SharedHandle handle);

    FontData m_data;
    SharedHandle m_handle = std::make_shared<UniqueGdiObject<HFONT>>();
};

}  // namespace lingotrove
