#include "activex/host/host_control.h"

#include <utility>

#include "activex/automation/late_binding.h"
#include "activex/host/host_objects.h"

namespace lingotrove {
namespace {

void AddControl(HostControls& controls, IUnknown* object) {
    if (ComPtr<IDispatch> control = GetExtendedDispatch(object)) {
        controls.push_back(std::move(control));
    }
}

HostControls ControlsOf(IEnumUnknown& enumerator) {
    HostControls controls;
    ComPtr<IUnknown> object;
    ULONG fetched = 0;
    while (SUCCEEDED(enumerator.Next(1, object.ReleaseAndGetAddressOf(), &fetched)) && object) {
        AddControl(controls, object.Get());
    }
    return controls;
}

HostControls ControlsOf(IDispatch& collection) {
    HostControls controls;
    const int count = DispGet<int>(&collection, "Count").value_or(0);
    for (int index = 0; index < count; ++index) {
        AddControl(controls, DispGetObject(&collection, "Item", {index}).Get());
    }
    return controls;
}

/// Rounds, so that scaling back by the inverse of a ratio above 1 gives every value that was scaled.
void ScaleProperties(const TComponentOCX& control, std::initializer_list<std::string_view> names, int multiplier,
                     int divisor) {
    for (const std::string_view name : names) {
        control.SetProp(name, ::MulDiv(control.GetIntProp(name), multiplier, divisor));
    }
}

}  // namespace

const std::string& TComponentOCX::GetName() {
    if (!std::exchange(m_nameRead, true)) {
        Name = DispGet<std::string>(Dispatch.Get(), "Name").value_or("");
    }
    return Name;
}

const std::string& TComponentOCX::GetTypeName() {
    if (!m_typeName) {
        m_typeName = GetObjectTypeName(Dispatch.Get());
    }
    return *m_typeName;
}

int TComponentOCX::GetCookie() {
    if (!m_cookie) {
        m_cookie = ClaimedIdentity(Dispatch.Get()).value_or(0);
    }
    return *m_cookie;
}

int TComponentOCX::GetIntProp(std::string_view name) const {
    return DispGet<int>(Dispatch.Get(), name).value_or(0);
}

HRESULT TComponentOCX::SetProp(std::string_view name, Variant value) const {
    return DispInvokePut(Dispatch.Get(), name, {std::move(value)});
}

HWND TComponentOCX::GetHWnd() const {
    return reinterpret_cast<HWND>(GetIntProp("hWnd"));
}

int TComponentOCX::GetScaleWidth() const {
    const int width = GetIntProp("ScaleWidth");
    return width != 0 ? width : GetWidth();
}

bool TComponentOCX::HasFont() {
    if (!m_hasFont) {
        DISPID id = DISPID_UNKNOWN;
        m_hasFont = GetFont() || SUCCEEDED(DispGetIDOfName(Dispatch.Get(), "FontName", id));
    }
    return *m_hasFont;
}

std::string TComponentOCX::GetFontName() {
    IDispatch* const font = GetFont();
    return (font ? DispGet<std::string>(font, "Name") : DispGet<std::string>(Dispatch.Get(), "FontName")).value_or("");
}

void TComponentOCX::SetFontName(std::string_view name) {
    IDispatch* const font = GetFont();
    font ? DispInvokePut(font, "Name", {name}) : SetProp("FontName", name);
}

double TComponentOCX::GetFontSize() {
    IDispatch* const font = GetFont();
    return (font ? DispGet<double>(font, "Size") : DispGet<double>(Dispatch.Get(), "FontSize")).value_or(0);
}

void TComponentOCX::SetFontSize(double size) {
    IDispatch* const font = GetFont();
    font ? DispInvokePut(font, "Size", {size}) : SetProp("FontSize", size);
}

int TComponentOCX::GetCharset() {
    return DispGet<int>(GetFont(), "Charset").value_or(-1);
}

void TComponentOCX::SetCharset(int charset) {
    DispInvokePut(GetFont(), "Charset", {Variant::Short(static_cast<short>(charset))});
}

ComPtr<IDispatch> TComponentOCX::GetContainer() const {
    ComPtr<IDispatch> container = DispGetObject(Dispatch.Get(), "Container");
    return container ? container : DispGetObject(Dispatch.Get(), "Parent");
}

HostControls TComponentOCX::Children() {
    if (Enumerator && !m_enumerated) {
        return m_enumerated.emplace(ControlsOf(*Enumerator.Get()));
    }
    return GetControls() ? ControlsOf(*GetControls()) : m_enumerated.value_or(HostControls());
}

void TComponentOCX::ScaleBy(int multiplier, int divisor) {
    if (multiplier == divisor || divisor == 0) {
        return;
    }
    for (const ComPtr<IDispatch>& child : Children()) {
        // A container that lists itself among its children must not be scaled twice.
        const TComponentOCX control(child);
        if (child.Get() != Dispatch.Get() && control.GetIntProp("Height") != 0) {
            ScaleProperties(control, {"Width", "Height", "Left", "Top"}, multiplier, divisor);
        }
    }
    ScaleProperties(*this, {"Width", "Height"}, multiplier, divisor);
}

IDispatch* TComponentOCX::GetFont() {
    if (!m_font) {
        m_font = DispGetObject(Dispatch.Get(), "Font");
    }
    return m_font.Get();
}

IDispatch* TComponentOCX::GetControls() {
    if (!m_controls) {
        m_controls = DispGetObject(Dispatch.Get(), "Controls");
    }
    return m_controls->Get();
}

}  // namespace lingotrove
