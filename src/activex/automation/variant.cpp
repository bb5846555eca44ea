#include "activex/automation/variant.h"

#include <utility>

#include "activex/automation/bstr.h"
#include "activex/automation/com_errors.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

Variant Converted(VARTYPE type, const VARIANT& value) {
    std::optional<Variant> converted = OleVarChangeType(type, value);
    if (!converted) {
        throw EVariantError();
    }
    return std::move(*converted);
}

}  // namespace

Variant::Variant(IDispatch* object) noexcept : Variant(object ? Object(object) : Variant()) {}

Variant::Variant(const VARIANT& other) : Variant() {
    if (FAILED(::VariantCopy(this, const_cast<VARIANT*>(&other)))) {
        throw EVariantError();
    }
}

Variant& Variant::operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
}

Variant Variant::Missing() noexcept {
    Variant missing;
    missing.Hold(VT_ERROR).scode = DISP_E_PARAMNOTFOUND;
    return missing;
}

Variant Variant::Short(short value) noexcept {
    Variant number;
    number.Hold(VT_I2).iVal = value;
    return number;
}

Variant Variant::Object(IDispatch* object) noexcept {
    Variant holder;
    holder.Hold(VT_DISPATCH).pdispVal = ComPtr<IDispatch>(object).Detach();
    return holder;
}

Variant Variant::Reference() & noexcept {
    Variant reference;
    if (vt == VT_EMPTY) {
        reference.Hold(VT_BYREF | VT_VARIANT).pvarVal = this;
    } else {
        reference.Hold(VT_BYREF | vt).byref = &byref;
    }
    return reference;
}

bool IsMissing(const VARIANT& value) noexcept {
    const VARIANT& held = Dereferenced(value);
    return held.vt == VT_ERROR && held.scode == DISP_E_PARAMNOTFOUND;
}

std::optional<Variant> OleVarChangeType(VARTYPE type, const VARIANT& value) {
    auto& source = const_cast<VARIANT&>(Dereferenced(value));
    const bool refersToNothing = (source.vt & VT_BYREF) != 0 && !source.byref;
    Variant converted;
    if (refersToNothing || FAILED(::VariantChangeTypeEx(&converted, &source, LOCALE_USER_DEFAULT, 0, type))) {
        return std::nullopt;
    }
    return converted;
}

bool OleVarToBool(const VARIANT& value) {
    return (value.vt == VT_BOOL ? value.boolVal : Converted(VT_BOOL, value).boolVal) != VARIANT_FALSE;
}

int OleVarToInt(const VARIANT& value) {
    return value.vt == VT_I4 ? value.lVal : Converted(VT_I4, value).lVal;
}

double OleVarToFloat(const VARIANT& value) {
    return Converted(VT_R8, value).dblVal;
}

TDateTime OleVarToDateTime(const VARIANT& value) {
    // Every number is a count of days, even one that automation does not take for a date.
    const std::optional<Variant> date = OleVarChangeType(VT_DATE, value);
    return {date ? date->date : OleVarToFloat(value)};
}

std::string OleVarToStr(const VARIANT& value) {
    const VARIANT& held = Dereferenced(value);
    return held.vt == VT_BSTR ? ToAnsi(ViewOf(held.bstrVal)) : ToAnsi(ViewOf(Converted(VT_BSTR, held).bstrVal));
}

char OleVarToChar(const VARIANT& value) {
    const VARIANT& held = Dereferenced(value);
    const Variant text = held.vt == VT_BSTR ? Variant(held) : Converted(VT_BSTR, held);
    const std::wstring_view wide = ViewOf(text.bstrVal);
    if (const std::optional<char> character = ToAnsiChar(wide)) {
        return *character;
    }
    // Named by its code point, since the code page may have no way to write it.
    const bool paired = wide.size() > 1 && IS_SURROGATE_PAIR(wide[0], wide[1]);
    const int codePoint = paired ? 0x10000 + ((wide[0] - 0xD800) << 10) + (wide[1] - 0xDC00) : wide[0];
    throw EInvalidPropertyValue(Format("The character U+%.4X does not fit in one byte of code page %d",
                                       {codePoint, static_cast<int>(::GetACP())}));
}

ComPtr<IDispatch> OleVarToDispatch(const VARIANT& value) {
    const std::optional<Variant> object = OleVarChangeType(VT_DISPATCH, value);
    return object ? object->pdispVal : nullptr;
}

void OleVarSet(const VARIANT& argument, Variant value) {
    if ((argument.vt & VT_BYREF) == 0 || !argument.byref) {
        return;
    }
    switch (argument.vt & ~VT_BYREF) {
    case VT_VARIANT:
        std::swap<VARIANT>(*argument.pvarVal, value);
        break;
    case VT_BSTR:
        value = Converted(VT_BSTR, value);
        std::swap(*argument.pbstrVal, value.bstrVal);
        break;
    case VT_I2:
        *argument.piVal = static_cast<SHORT>(OleVarToInt(value));
        break;
    case VT_I4:
    case VT_INT:
        *argument.plVal = OleVarToInt(value);
        break;
    case VT_BOOL:
        *argument.pboolVal = Converted(VT_BOOL, value).boolVal;
        break;
    case VT_R8:
    case VT_DATE:
        *argument.pdblVal = OleVarToFloat(value);
        break;
    default:
        break;
    }
}

}  // namespace lingotrove
