/*
 * Fills a TQoLocale with fixed values that differ from field to field, so that a comparison of
 * whole locales notices a field read from its neighbour's place. The values are assigned in
 * groups, and one counter then numbers the names in all four name lists. The locale record in
 * server_dictionary_test.cpp spells out the same values as text, so a change here needs the same
 * change there.
 */
#pragma once

#include <span>
#include <string>
#include <tuple>

#include "engine/locale/locale.h"

namespace lingotrove::test {

/// A locale in which no two neighbouring fields are alike. Its month and day names are "n1" to "n38".
inline TQoLocale SampleLocale() {
    TQoLocale locale;
    std::tie(locale.Primary, locale.Sub, locale.ISOLanguage, locale.ISOCountry) = std::tuple(7, 3, "de", "AT");
    std::tie(locale.CodePage, locale.IsCustom, locale.Charset) = std::tuple(1252, true, 204);
    std::tie(locale.EnglishLanguageName, locale.EnglishCountryName) = std::tuple("EL", "EC");
    std::tie(locale.NativeLanguageName, locale.NativeCountryName) = std::tuple("NL", "NC");
    std::tie(locale.Win16LanguageName, locale.Win16CountryName) = std::tuple("WL", "WC");
    std::tie(locale.CurrencyString, locale.CurrencyFormat, locale.NegCurrFormat) = std::tuple("S", qocfS_1, qoncNS_1);
    std::tie(locale.CurrencyDecimals, locale.ThousandSeparator, locale.DecimalSeparator) = std::tuple(3, '.', ',');
    std::tie(locale.DateSeparator, locale.ShortDateFormat, locale.LongDateFormat) = std::tuple('-', "sd", "ld");
    std::tie(locale.TimeSeparator, locale.TimeAMString, locale.TimePMString) = std::tuple(':', "am", "pm");
    std::tie(locale.TimeLeadingZeros, locale.TimeFormat, locale.MeasurementSystem) = std::tuple(true, qotf24, qomsUS);
    std::tie(locale.CalendarType, locale.OptionalCalendarType) = std::tuple(qoctGregorianUS, qoctThai);
    std::tie(locale.FirstDayOfWeek, locale.FirstWeekOfYear) = std::tuple(qowdSunday, qofwFirst4);

    // The counter runs on from list to list: short months get "n1" to "n12", long months "n13" to
    // "n24", short days "n25" to "n31" and long days "n32" to "n38". A name in the wrong list
    // therefore shows up as a wrong number.
    int count = 0;
    for (const std::span<std::string> names : std::initializer_list<std::span<std::string>>{
             locale.ShortMonthNames, locale.LongMonthNames, locale.ShortDayNames, locale.LongDayNames}) {
        for (std::string& name : names) {
            name = "n" + std::to_string(++count);
        }
    }
    return locale;
}

}  // namespace lingotrove::test
