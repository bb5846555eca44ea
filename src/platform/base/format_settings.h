#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

namespace lingotrove {

/// The locale that the formatting settings were taken from.
struct TSysLocale {
    LCID DefaultLCID = 0;
    int PriLangID = 0;
    int SubLangID = 0;
    bool FarEast = false;
};

/// A long month name, and the form in which the system writes it beside a day.
struct MonthNameForms {
    friend bool operator==(const MonthNameForms&, const MonthNameForms&) = default;

    std::string Alone;
    std::string BesideDay;
};

/// What every conversion of a date, time, number or amount goes by.
struct TFormatSettings {
    /// The settings that the system has for a locale.
    static TFormatSettings OfLocale(LCID locale);

    std::string CurrencyString;
    std::uint8_t CurrencyFormat = 0;
    std::uint8_t NegCurrFormat = 0;
    std::uint8_t CurrencyDecimals = 0;
    char ThousandSeparator = '\0';
    char DecimalSeparator = '\0';

    char DateSeparator = '\0';
    std::string ShortDateFormat;
    std::string LongDateFormat;

    char TimeSeparator = '\0';
    std::string TimeAMString;
    std::string TimePMString;
    std::string ShortTimeFormat;
    std::string LongTimeFormat;

    std::array<std::string, 12> ShortMonthNames;
    std::array<std::string, 12> LongMonthNames;
    /// The system's forms of its long names, where the locale is the system's; a name of `LongMonthNames` takes its
    /// form beside a day only while it is the name that the form was read with.
    std::array<MonthNameForms, 12> SystemMonthNames;
    std::array<std::string, 7> ShortDayNames;  ///< Sunday first
    std::array<std::string, 7> LongDayNames;   ///< Sunday first

    TSysLocale SysLocale;
};

/// The library-wide settings. They start as those of the thread's locale.
TFormatSettings& FormatSettings();

/// A separator as it is written: the character 0 stands for none.
inline std::string SeparatorText(char separator) {
    return std::string(separator == '\0' ? 0 : 1, separator);
}

struct TimePatterns {
    std::string Short;
    std::string Long;
};

/// The time patterns for a clock (0 has 12 hours) and the place of its AM/PM mark (0 behind, 1 in front).
TimePatterns MakeTimePatterns(int clock, int markPosition, bool leadingZeros);

}  // namespace lingotrove
