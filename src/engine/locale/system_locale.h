#pragma once

#include <windows.h>

#include <string>

namespace lingotrove {

struct TQoLocale;

/// Whether the system knows a locale at all, with or without an ANSI code page.
bool IsKnownToSystem(int id);

/// Fills a record with all that the system knows of a locale. False when it lacks the locale or an ANSI code page for
/// it.
bool ReadSystemLocale(int id, TQoLocale& locale);

/// Gives an empty field the system's text for a locale.
void FillFromSystem(std::string& field, int id, LCTYPE item);

}  // namespace lingotrove
