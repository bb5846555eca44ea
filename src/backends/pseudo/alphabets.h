#pragma once

#include <string>
#include <string_view>

namespace lingotrove {

// Each rewrites ASCII in the letters of a code page, and leaves a text as it is for a code page it has no rule for.

/// Accents the vowels (1250, 1252), or turns the letters into Cyrillic (1251) or Greek (1253) ones.
std::string ToSingleByteLetters(std::string_view text, int codePage);

/// Turns the letters into Hebrew (1255) or Arabic (1256) ones.
std::string ToRightToLeftLetters(std::string_view text, int codePage);

/// Gives the printable characters their full-width forms (932, 936, 949, 950).
std::string ToDoubleByteForms(std::string_view text, int codePage);

}  // namespace lingotrove
