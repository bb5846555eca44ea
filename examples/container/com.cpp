/*
 * Holds the helpers that the COM code rests on. Check turns a failed HRESULT into a ComError,
 * while Wide and Narrow carry text between UTF-8 and UTF-16. TakeString and BytesOf build on these
 * to give an owned std::string. Unknown hands out interfaces and deletes its object with the last
 * reference.
 */
#include "container/com.h"

#include <sstream>

namespace container {
namespace {

std::string Describe(HRESULT result) {
    std::ostringstream text;
    text << "Error 0x" << std::hex << std::uppercase << result;
    return text.str();
}

}  // namespace

ComError::ComError(HRESULT result, const std::string& description)
    : runtime_error(description.empty() ? Describe(result) : description), Result(result) {}

void Check(HRESULT result) {
    if (FAILED(result)) {
        throw ComError(result);
    }
}

std::wstring Wide(std::string_view text) {
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string Narrow(std::wstring_view text) {
    // A UTF-16 unit needs at most three UTF-8 bytes, and a surrogate pair needs four for its two
    // units, so the buffer is never too small.
    constexpr int kMostBytesPerUnit = 3;
    const int size = static_cast<int>(text.size());
    std::string narrow(text.size() * kMostBytesPerUnit, '\0');
    narrow.resize(::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), size * kMostBytesPerUnit, nullptr,
                                        nullptr));
    return narrow;
}

std::string TakeString(BSTR text) {
    // Owned before the conversion, so that the string is freed even when Narrow throws. A null
    // BSTR has length 0 and gives an empty text.
    const UniqueString owner(text);
    return Narrow({text, ::SysStringLen(text)});
}

std::string BytesOf(IStream& stream) {
    STATSTG status{};
    Check(stream.Stat(&status, STATFLAG_NONAME));
    std::string bytes(status.cbSize.LowPart, '\0');
    Check(stream.Seek({}, STREAM_SEEK_SET, nullptr));
    Check(stream.Read(bytes.data(), bytes.size(), nullptr));
    return bytes;
}

HRESULT Unknown::QueryInterface(REFIID iid, void** found) {
    if (!found) {
        return E_POINTER;
    }
    *found = FindInterface(iid);
    if (!*found) {
        return E_NOINTERFACE;
    }
    ++m_references;
    return S_OK;
}

ULONG Unknown::Release() {
    const ULONG left = --m_references;
    // The count is copied to `left` beforehand, because the object is gone once `last` leaves
    // scope.
    const std::unique_ptr<Unknown> last(left == 0 ? this : nullptr);
    return left;
}

}  // namespace container
