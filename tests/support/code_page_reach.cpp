/*
 * Finds out whether a text survives in a code page. `Reach` decodes the page's single bytes once
 * and keeps every composed pair of a character and a combining mark; `Holds` then accepts a unit
 * that converts directly, is a blank or is in that set. Both sides pass through `Comparable`, so
 * they meet in the same composed form.
 */
#include "support/code_page_reach.h"

#include <algorithm>

namespace lingotrove::test {
namespace {

bool IsSpace(wchar_t unit) {
    WORD type = 0;
    return ::GetStringTypeW(CT_CTYPE1, &unit, 1, &type) && (type & C1_SPACE) != 0;
}

std::wstring Decoded(char byte, UINT codePage) {
    wchar_t unit = 0;
    return ::MultiByteToWideChar(codePage, 0, &byte, 1, &unit, 1) == 1 ? std::wstring(1, unit) : std::wstring();
}

}  // namespace

bool IsDoubleByte(UINT codePage) {
    CPINFO info{};
    return ::GetCPInfo(codePage, &info) && info.MaxCharSize > 1;
}

std::wstring Comparable(std::wstring_view text) {
    std::wstring composed(text.size() * 3 + 1, L'\0');
    // `NormalizeString` returns zero or less on failure, which becomes an empty string here
    // instead of a huge size.
    composed.resize(std::max(::NormalizeString(NormalizationC, text.data(), static_cast<int>(text.size()),
                                               composed.data(), static_cast<int>(composed.size())),
                             0));
    std::ranges::replace_if(composed, IsSpace, L' ');
    return composed;
}

Reach::Reach(UINT codePage) : m_codePage(codePage) {
    if (IsDoubleByte(codePage)) {
        return;
    }
    std::wstring held;
    for (int byte = 0x20; byte < 0x100; ++byte) {
        held += Decoded(static_cast<char>(byte), codePage);
    }
    for (const wchar_t mark : held) {
        WORD type = 0;
        if (::GetStringTypeW(CT_CTYPE3, &mark, 1, &type) && (type & C3_NONSPACING) != 0) {
            for (const wchar_t base : held) {
                // A pair without a composed form stays two units long and so never matches the
                // single units that `Holds` looks up.
                m_composed.insert(Comparable(std::wstring{base, mark}));
            }
        }
    }
}

bool Reach::Holds(std::wstring_view text) const {
    return std::ranges::all_of(Comparable(text), [&](wchar_t unit) {
        BOOL lacking = FALSE;
        char bytes[4];
        ::WideCharToMultiByte(m_codePage, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, 4, nullptr, &lacking);
        return !lacking || unit == L' ' || m_composed.contains(std::wstring(1, unit));
    });
}

}  // namespace lingotrove::test
