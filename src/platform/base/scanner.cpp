#include "platform/base/scanner.h"

#include "platform/base/text.h"

namespace lingotrove {

bool Scanner::Skip(std::string_view expected) {
    if (expected.empty() || !SameText(Truncate(m_rest, expected.size()), expected)) {
        return false;
    }
    Take(expected.size());
    return true;
}

int Scanner::SkipRun(char expected) {
    int count = 0;
    while (Skip(expected)) {
        ++count;
    }
    return count;
}

std::string_view Scanner::TakeCharacter() {
    return Take(AtEnd() ? 0 : CharLength(m_rest, 0));
}

std::string_view Scanner::TakeLiteral() {
    const std::string_view first = TakeCharacter();
    if (first != "'" && first != "\"") {
        return first;
    }
    // No code page uses a quote as the second byte of a character.
    const std::string_view quoted = Take(m_rest.find(first));
    Skip(first);
    return quoted;
}

std::optional<int> Scanner::TakeNumber() {
    const std::string_view digits = m_rest.substr(0, m_rest.find_first_not_of("0123456789"));
    const std::optional<int> number = TryStrToInt(digits);
    if (number) {
        Take(digits.size());
    }
    return number;
}

std::string_view Scanner::Take(std::size_t bytes) {
    const std::string_view taken = m_rest.substr(0, bytes);
    m_rest.remove_prefix(taken.size());
    return taken;
}

}  // namespace lingotrove
