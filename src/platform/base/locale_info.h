#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace lingotrove {

/// One item of what the system knows about a locale, as closely as the locale's ANSI code page can write it, or
/// `fallback` when the system does not know it.
std::string GetLocaleText(LCID locale, LCTYPE item, std::string_view fallback = {});

/// The same as a number; `fallback` also stands for a text that is no number.
int GetLocaleNumber(LCID locale, LCTYPE item, int fallback = 0);

/// The first character of an item that is no mark of direction; a blank when there is none, it takes two bytes or the
/// code page cannot write it.
char GetLocaleChar(LCID locale, LCTYPE item);

/// The same rule for a one-character setting that a dictionary gives, in UTF-16 or in a code page, by default the
/// process's.
char SettingChar(std::wstring_view text, int codePage);
char SettingChar(std::string_view text, int codePage = 0);

}  // namespace lingotrove
