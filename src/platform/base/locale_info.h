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

/// The first character of an item that is no mark of direction; a blank when there is none or it takes two bytes.
char GetLocaleChar(LCID locale, LCTYPE item);

}  // namespace lingotrove
