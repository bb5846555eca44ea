#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lingotrove {

inline constexpr int kJapaneseCodePage = 932;
inline constexpr int kSimplifiedChineseCodePage = 936;
inline constexpr int kKoreanCodePage = 949;
inline constexpr int kTraditionalChineseCodePage = 950;
inline constexpr int kCentralEuropeanCodePage = 1250;
inline constexpr int kCyrillicCodePage = 1251;
inline constexpr int kWesternCodePage = 1252;
inline constexpr int kGreekCodePage = 1253;
inline constexpr int kJohabCodePage = 1361;

struct TQoCharsetInfo {
    std::uint8_t Charset = 0;
    int CodePage = 0;
};

/// The ANSI code page of a language; the usual one of its script when the system has none for it.
int QoLangIdToCodePage(int langId);

/// Code page 0 counts as supported.
bool QoIsCodePageSupportedBySystem(int codePage);

/// Whether this is the process's ANSI code page.
bool IsCurrentCodePage(int codePage);

/// True for the primary languages that every code page can write: the native one, English and Indonesian.
bool FitsEveryCodePage(int primary);

/// Whether the locale's texts can be shown in the process's ANSI code page.
bool QoIsLocaleSupportedByCodePage(int locale);

/// By the locale's font signature; Western when it has none.
TQoCharsetInfo QoGetLocaleCharsetInfo(int locale);
std::uint8_t QoLocaleToCharset(int locale);

/// `DEFAULT_CHARSET` for a code page that has no character set of its own, and 0 for code page 0.
std::uint8_t QoCodePageToCharset(int codePage);

/// A text ends at its first NUL, so a fixed-length field of NULs is empty.
std::string QoWideToString(std::wstring_view text, int codePage);
std::wstring QoStringToWide(std::string_view text, int codePage);

/// Copies a text and a terminator, for both of which the caller has made room.
wchar_t* QoWStrPCopy(wchar_t* destination, std::wstring_view text);

}  // namespace lingotrove
