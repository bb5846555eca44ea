#include "container/value.h"

#include <iomanip>
#include <ostream>

namespace container {
namespace {

constexpr LCID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

bool IsNumber(VARTYPE type) {
    return type == VT_UI1 || type == VT_I2 || type == VT_I4 || type == VT_R4 || type == VT_R8 || type == VT_CY;
}

}  // namespace

Value::Value(bool value) {
    m_variant.vt = VT_BOOL;
    m_variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Value::Value(short value) {
    m_variant.vt = VT_I2;
    m_variant.iVal = value;
}

Value::Value(long value) {
    m_variant.vt = VT_I4;
    m_variant.lVal = value;
}

Value::Value(double value) {
    m_variant.vt = VT_R8;
    m_variant.dblVal = value;
}

Value::Value(std::string_view text) {
    const std::wstring wide = Wide(text);
    m_variant.vt = VT_BSTR;
    m_variant.bstrVal = ::SysAllocStringLen(wide.data(), wide.size());
}

Value::Value(IDispatch* object) {
    m_variant.vt = VT_DISPATCH;
    m_variant.pdispVal = ComPtr<IDispatch>(object).Detach();
}

Value::Value(const VARIANT& variant) {
    Check(::VariantCopy(&m_variant, const_cast<VARIANT*>(&variant)));
}

Value& Value::operator=(Value other) noexcept {
    std::swap(m_variant, other.m_variant);
    return *this;
}

Value Value::Null() {
    Value value;
    value.m_variant.vt = VT_NULL;
    return value;
}

Value Value::Missing() {
    Value value(DISP_E_PARAMNOTFOUND);
    value.m_variant.vt = VT_ERROR;
    return value;
}

Value Value::Date(DATE date) {
    Value value(date);
    value.m_variant.vt = VT_DATE;
    return value;
}

Value Value::ByReference() {
    Value reference;
    reference.m_variant.vt = VT_BYREF | Type();
    reference.m_variant.byref = &m_variant.byref;
    return reference;
}

Value Value::ByVariantReference() {
    Value reference;
    reference.m_variant.vt = VT_BYREF | VT_VARIANT;
    reference.m_variant.pvarVal = &m_variant;
    return reference;
}

VARIANT* Value::Receive() {
    *this = {};
    return &m_variant;
}

Value Value::As(VARTYPE type) const {
    Value converted;
    Check(::VariantChangeTypeEx(converted.Receive(), const_cast<VARIANT*>(&m_variant), kEnglish, VARIANT_ALPHABOOL,
                                type));
    return converted;
}

std::string Value::Text() const {
    return TakeString(As(VT_BSTR).Detach().bstrVal);
}

IDispatch* Value::Dispatch() const {
    if (Type() != VT_DISPATCH) {
        throw ComError(DISP_E_TYPEMISMATCH, "Object required");
    }
    return m_variant.pdispVal;
}

bool operator==(const Value& left, const Value& right) {
    if (left.Type() != right.Type() && !(IsNumber(left.Type()) && IsNumber(right.Type()))) {
        return false;
    }
    switch (left.Type()) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_BSTR:
        return left.Text() == right.Text();
    case VT_DISPATCH:
        return Query<IUnknown>(left.Dispatch()).Get() == Query<IUnknown>(right.Dispatch()).Get();
    default:
        return left.Real() == right.Real();
    }
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    switch (value.Type()) {
    case VT_EMPTY:
        return stream << "Empty";
    case VT_NULL:
        return stream << "Null";
    case VT_ERROR:
        return stream << "Missing";
    case VT_BSTR:
        return stream << std::quoted(value.Text());
    case VT_DISPATCH:
        return value.Dispatch() ? stream << "Object " << value.Dispatch() : stream << "Nothing";
    default:
        return stream << value.Text();
    }
}

}  // namespace container
