#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <string_view>

namespace lingotrove::test {

/// Whether a code page has characters of two bytes.
bool IsDoubleByte(UINT codePage);

/// Composed, with every space a blank, so that two writings of one text compare equal.
std::wstring Comparable(std::wstring_view text);

/// What a code page can write of a character, learned from its own decoded bytes, not from the library: the character
/// itself, one that it holds followed by a combining mark that it holds, or, for a space, some blank.
class Reach {
public:
    explicit Reach(UINT codePage);

    bool Holds(std::wstring_view text) const;

private:
    UINT m_codePage;
    std::set<std::wstring> m_composed;
};

}  // namespace lingotrove::test
