#pragma once

#include <algorithm>

namespace lingotrove {

/// Hands out the month and day names of a `TQoLocale` in the order that every format has them in.
template <typename Locale>
void VisitCalendarNames(Locale& locale, auto&& visit) {
    std::ranges::for_each(locale.ShortMonthNames, visit);
    std::ranges::for_each(locale.LongMonthNames, visit);
    std::ranges::for_each(locale.ShortDayNames, visit);
    std::ranges::for_each(locale.LongDayNames, visit);
}

/// Hands out the fields of a `TQoLocale` from `MeasurementSystem` to the day names, in the order that text tables and
/// database tables share.
template <typename Locale>
void VisitLocaleColumns(Locale& locale, auto&& visit) {
    const auto each = [&](auto&... fields) { (visit(fields), ...); };

    each(locale.MeasurementSystem, locale.CurrencyString, locale.CurrencyFormat, locale.NegCurrFormat,
         locale.ThousandSeparator, locale.DecimalSeparator, locale.CurrencyDecimals);
    each(locale.DateSeparator, locale.ShortDateFormat, locale.LongDateFormat);
    each(locale.TimeSeparator, locale.TimeAMString, locale.TimePMString, locale.TimeLeadingZeros, locale.TimeFormat);
    each(locale.CalendarType, locale.OptionalCalendarType, locale.FirstDayOfWeek, locale.FirstWeekOfYear);
    VisitCalendarNames(locale, visit);
}

/// Hands out the fields of a `TQoLocale` from `IsCustom` on, in the order that the binary formats and LXTP share. The
/// names that are in the system's code page go to `visitNeutral`, and all else to `visit`.
template <typename Locale>
void VisitLocaleFields(Locale& locale, auto&& visit, auto&& visitNeutral) {
    const auto each = [&](auto&... fields) { (visit(fields), ...); };

    visit(locale.IsCustom);
    visitNeutral(locale.EnglishLanguageName);
    visitNeutral(locale.EnglishCountryName);
    each(locale.NativeLanguageName, locale.NativeCountryName);
    visitNeutral(locale.Win16LanguageName);
    visitNeutral(locale.Win16CountryName);

    each(locale.MeasurementSystem, locale.CurrencyString, locale.CurrencyFormat, locale.NegCurrFormat,
         locale.CurrencyDecimals, locale.ThousandSeparator, locale.DecimalSeparator);
    each(locale.DateSeparator, locale.ShortDateFormat, locale.LongDateFormat);
    each(locale.TimeSeparator, locale.TimeAMString, locale.TimePMString, locale.TimeLeadingZeros, locale.TimeFormat,
         locale.TimeMarkPosition);
    each(locale.CalendarType, locale.OptionalCalendarType, locale.FirstDayOfWeek, locale.FirstWeekOfYear);
    VisitCalendarNames(locale, visit);
}

}  // namespace lingotrove
