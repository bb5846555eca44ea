#include "activex/automation/bstr.h"

#include <new>

namespace lingotrove {
namespace {

inline Bstr Allocate(const wchar_t* characters, std::size_t length) {
    Bstr text(::SysAllocStringLen(characters, static_cast<UINT>(length)));
    if (!text) {
        throw std::bad_alloc();
    }
    return text;
}

}  // namespace

Bstr MakeBstr(std::wstring_view text) {
    return Allocate(text.data(), text.size());
}

Bstr MakeBstr(std::string_view text) {
    // There are as many characters as bytes unless some are double-byte, so one conversion in place will mostly do.
    const int size = static_cast<int>(text.size());
    Bstr result = Allocate(nullptr, text.size());
    const int length = size == 0 ? 0 : ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, result.get(), size);
    return length == size ? std::move(result) : Allocate(result.get(), static_cast<std::size_t>(length));
}

}  // namespace lingotrove
