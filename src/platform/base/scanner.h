#pragma once

#include <optional>
#include <string_view>

namespace lingotrove {

/// Reads a pattern, or a text that was written by one, from left to right and a whole character at a time.
/// Letters match in either case, and an operation that finds nothing consumes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }
    std::string_view Rest() const { return m_rest; }

    /// Consumes `expected` if it comes next. An empty text never does.
    bool Skip(std::string_view expected);
    bool Skip(char expected) { return Skip(std::string_view(&expected, 1)); }

    /// Consumes every `expected` that comes next and tells how many there were.
    int SkipRun(char expected);

    std::string_view TakeCharacter();

    /// The text in single or double quotes that comes next, or else one character. An open quote runs to the end.
    std::string_view TakeLiteral();

    /// The decimal digits that come next, if they fit into an integer.
    std::optional<int> TakeNumber();

private:
    std::string_view Take(std::size_t bytes);

    std::string_view m_rest;
};

}  // namespace lingotrove
