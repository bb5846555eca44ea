#pragma once

#include <windows.h>

#include <ole2.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activex/automation/variant.h"
#include "platform/components/component.h"

namespace lingotrove {

using HostControls = std::vector<ComPtr<IDispatch>>;

/// Lets one of the host's controls, which is reached through IDispatch, be treated like a component. What the control
/// does not answer reads as 0 or as empty, and what it refuses is left undone. Lengths are in the host's own units.
class TComponentOCX final : public TComponent {
public:
    explicit TComponentOCX(ComPtr<IDispatch> dispatch) : Dispatch(std::move(dispatch)) {}

    std::string_view ClassName() const override { return "TComponentOCX"; }

    /// Reads the control's name on the first call, and makes it the component's.
    const std::string& GetName();
    const std::string& GetTypeName();

    /// The identity that the control claims if it is one of this library's, else 0.
    int GetCookie();

    int GetIntProp(std::string_view name) const;
    HRESULT SetProp(std::string_view name, Variant value) const;

    int GetLeft() const { return GetIntProp("Left"); }
    void SetLeft(int left) const { SetProp("Left", left); }
    int GetWidth() const { return GetIntProp("Width"); }
    int GetAlignment() const { return GetIntProp("Alignment"); }
    void SetAlignment(int alignment) const { SetProp("Alignment", alignment); }
    void SetRightToLeft(bool rightToLeft) const { SetProp("RightToLeft", rightToLeft); }
    HWND GetHWnd() const;

    /// The width in which the control's children are placed.
    int GetScaleWidth() const;

    /// The font is that of the control's font object, else that of its own "FontName" and "FontSize".
    bool HasFont();
    std::string GetFontName();
    void SetFontName(std::string_view name);
    /// In points, with the fraction that the host keeps, so that a size put back is the one read.
    double GetFontSize();
    void SetFontSize(double size);

    /// Only a font object has a character set; without one it reads as -1.
    int GetCharset();
    void SetCharset(int charset);

    /// What the control lies in; null when it names nothing.
    ComPtr<IDispatch> GetContainer() const;

    /// Whether the control has an enumerator or a "Controls" collection.
    bool IsContainer() { return Enumerator || GetControls(); }

    /// The children as the host's code sees them: from the enumerator the first time, and later from the collection.
    /// Without a collection they stay those that were enumerated.
    HostControls Children();

    /// Scales the control's size, and the sizes and places of its children.
    void ScaleBy(int multiplier, int divisor);

    const ComPtr<IDispatch> Dispatch;
    ComPtr<IEnumUnknown> Enumerator;  ///< the objects of a container

private:
    IDispatch* GetFont();
    IDispatch* GetControls();

    bool m_nameRead = false;
    std::optional<HostControls> m_enumerated;
    std::optional<std::string> m_typeName;
    std::optional<int> m_cookie;
    std::optional<bool> m_hasFont;
    ComPtr<IDispatch> m_font;
    std::optional<ComPtr<IDispatch>> m_controls;
};

}  // namespace lingotrove
