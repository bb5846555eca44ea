/*
 * Fills the formatting settings with what Windows reports for a locale. Most items are copied as
 * they come, but the time patterns are put together by `MakeTimePatterns` from three numbers, and
 * the names of the days are put in another order.
 */
#include "platform/base/format_settings.h"

#include "platform/base/locale_info.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

TFormatSettings TFormatSettings::OfLocale(LCID locale) {
    const auto text = [&](LCTYPE item) { return GetLocaleText(locale, item); };
    const auto number = [&](LCTYPE item) { return static_cast<std::uint8_t>(GetLocaleNumber(locale, item)); };

    TFormatSettings settings;
    settings.CurrencyString = text(LOCALE_SCURRENCY);
    settings.CurrencyFormat = number(LOCALE_ICURRENCY);
    settings.NegCurrFormat = number(LOCALE_INEGCURR);
    settings.CurrencyDecimals = number(LOCALE_ICURRDIGITS);
    settings.ThousandSeparator = GetLocaleChar(locale, LOCALE_STHOUSAND);
    settings.DecimalSeparator = GetLocaleChar(locale, LOCALE_SDECIMAL);

    settings.DateSeparator = GetLocaleChar(locale, LOCALE_SDATE);
    settings.ShortDateFormat = text(LOCALE_SSHORTDATE);
    settings.LongDateFormat = text(LOCALE_SLONGDATE);

    // The three values tell whether the clock has 12 or 24 hours, on which side the mark stands
    // and whether hours have a leading zero.
    const TimePatterns time =
        MakeTimePatterns(number(LOCALE_ITIME), number(LOCALE_ITIMEMARKPOSN), number(LOCALE_ITLZERO) != 0);
    settings.TimeSeparator = GetLocaleChar(locale, LOCALE_STIME);
    settings.TimeAMString = text(LOCALE_S1159);
    settings.TimePMString = text(LOCALE_S2359);
    settings.ShortTimeFormat = time.Short;
    settings.LongTimeFormat = time.Long;

    for (LCTYPE month = 0; month < 12; ++month) {
        settings.ShortMonthNames[month] = text(LOCALE_SABBREVMONTHNAME1 + month);
        settings.LongMonthNames[month] = text(LOCALE_SMONTHNAME1 + month);
        // Keeps the genitive next to the plain name, because languages such as Polish and Russian
        // use it for a month beside a day number.
        settings.SystemMonthNames[month] = {settings.LongMonthNames[month],
                                            text((LOCALE_SMONTHNAME1 + month) | LOCALE_RETURN_GENITIVE_NAMES)};
    }
    for (LCTYPE fromMonday = 0; fromMonday < 7; ++fromMonday) {
        // Windows lists the days from Monday, the arrays start with Sunday as `DayOfWeek` does:
        // Monday goes from 0 to 1 and Sunday from 6 to 0.
        settings.ShortDayNames[(fromMonday + 1) % 7] = text(LOCALE_SABBREVDAYNAME1 + fromMonday);
        settings.LongDayNames[(fromMonday + 1) % 7] = text(LOCALE_SDAYNAME1 + fromMonday);
    }

    const LANGID language = LANGIDFROMLCID(locale);
    // The double-byte flag is one of the system and does not depend on `locale`.
    settings.SysLocale = {locale, PRIMARYLANGID(language), SUBLANGID(language),
                          ::GetSystemMetrics(SM_DBCSENABLED) != 0};
    return settings;
}

// Gives a reference and not a copy, so a caller can change the settings in place.
TFormatSettings& FormatSettings() {
    return ProcessWide<TFormatSettings>::Get();
}

// Only a `clock` of 0, the one of 12 hours, gets a mark. With `markPosition` 0 and no leading
// zeros the results are "h:mm AMPM" and "h:mm:ss AMPM". The "mm" can stand for minutes because
// `ReadDatePattern` reads it so behind an hour.
TimePatterns MakeTimePatterns(int clock, int markPosition, bool leadingZeros) {
    const std::string prefix = clock == 0 && markPosition == 1 ? "AMPM " : "";
    const std::string suffix = clock == 0 && markPosition == 0 ? " AMPM" : "";
    const std::string minutes = prefix + (leadingZeros ? "hh:mm" : "h:mm");
    return {minutes + suffix, minutes + ":ss" + suffix};
}

}  // namespace lingotrove
