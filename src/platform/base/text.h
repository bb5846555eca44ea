#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lingotrove {

/// The system's ANSI code page, in which text is held unless another is named.
inline constexpr int kAnsiCodePage = 0;

/// Conversions between UTF-16 and a code page; a code page that the system lacks gives an empty text.
///
/// Into a code page, what it holds is written as it is. A space that it lacks becomes its no-break space, or a blank;
/// a letter that it lacks, its base and combining marks where it holds those; anything else, what the system makes of
/// it. A text that the code page holds as it is takes one call of the system.
std::wstring ToWide(std::string_view text, int codePage = kAnsiCodePage);
std::string ToAnsi(std::wstring_view text, int codePage = kAnsiCodePage);

/// The same into the caller's room. Gives the number of bytes, or 0 when they do not fit.
std::size_t WriteAnsi(std::wstring_view text, std::span<char> room, int codePage = kAnsiCodePage);

/// The byte in which the code page writes the first character of `text`, with its combining marks, as `ToAnsi` would;
/// nothing when that takes two bytes or only the system's stand-in. An empty text gives NUL.
std::optional<char> ToAnsiChar(std::wstring_view text, int codePage = kAnsiCodePage);

/// The number of bytes, 1 or 2, of the character that starts at `position`.
std::size_t CharLength(std::string_view text, std::size_t position);

/// The longest start of `text` that fits into `bytes` without cutting a double-byte character in two.
std::string_view Truncate(std::string_view text, std::size_t bytes);

/// Where the last of the given ASCII characters stands, never mistaking the second byte of a character for one.
std::size_t FindLastOf(std::string_view text, std::string_view characters);

/// These change and compare the case of ASCII letters only, whatever the locale.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view left, std::string_view right);

/// Compares without regard to case in the user's locale: below, at or above zero.
int AnsiCompareText(std::string_view left, std::string_view right);

/// Without the blanks and control characters at both ends.
std::string_view Trim(std::string_view text);

/// An integer is optional blanks, an optional sign and decimal digits, and fits into 32 bits.
std::optional<int> TryStrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
int StrToInt(std::string_view text);

}  // namespace lingotrove
