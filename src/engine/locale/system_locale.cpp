#include "engine/locale/system_locale.h"

#include <array>
#include <span>
#include <utility>

#include "engine/locale/locale.h"
#include "engine/text/code_pages.h"
#include "platform/base/locale_info.h"

namespace lingotrove {
namespace {

constexpr auto kTexts = std::to_array<std::pair<std::string TQoLocale::*, LCTYPE>>({
    {&TQoLocale::EnglishLanguageName, LOCALE_SENGLANGUAGE},
    {&TQoLocale::EnglishCountryName, LOCALE_SENGCOUNTRY},
    {&TQoLocale::NativeLanguageName, LOCALE_SNATIVELANGNAME},
    {&TQoLocale::NativeCountryName, LOCALE_SNATIVECTRYNAME},
    {&TQoLocale::Win16LanguageName, LOCALE_SABBREVLANGNAME},
    {&TQoLocale::Win16CountryName, LOCALE_SABBREVCTRYNAME},
    {&TQoLocale::CurrencyString, LOCALE_SCURRENCY},
    {&TQoLocale::ShortDateFormat, LOCALE_SSHORTDATE},
    {&TQoLocale::LongDateFormat, LOCALE_SLONGDATE},
    {&TQoLocale::TimeAMString, LOCALE_S1159},
    {&TQoLocale::TimePMString, LOCALE_S2359},
});

void ReadTexts(int id, TQoLocale& locale) {
    for (const auto& [field, item] : kTexts) {
        locale.*field = GetLocaleText(id, item);
    }
    const auto readNames = [&](std::span<std::string> names, LCTYPE item) {
        for (std::string& name : names) {
            name = GetLocaleText(id, item++);
        }
    };
    readNames(locale.ShortMonthNames, LOCALE_SABBREVMONTHNAME1);
    readNames(locale.LongMonthNames, LOCALE_SMONTHNAME1);
    for (LCTYPE month = 0; month < 12; ++month) {
        locale.SystemMonthNames[month] = {
            locale.LongMonthNames[month],
            GetLocaleText(id, (LOCALE_SMONTHNAME1 + month) | LOCALE_RETURN_GENITIVE_NAMES)};
    }
    readNames(locale.ShortDayNames, LOCALE_SABBREVDAYNAME1);
    readNames(locale.LongDayNames, LOCALE_SDAYNAME1);
}

void ReadSeparators(int id, TQoLocale& locale) {
    locale.ThousandSeparator = GetLocaleChar(id, LOCALE_STHOUSAND);
    locale.DecimalSeparator = GetLocaleChar(id, LOCALE_SDECIMAL);
    locale.DateSeparator = GetLocaleChar(id, LOCALE_SDATE);
    locale.TimeSeparator = GetLocaleChar(id, LOCALE_STIME);
}

void ReadNumbers(int id, TQoLocale& locale) {
    const auto read = [&]<typename Field>(Field& field, LCTYPE item) {
        field = static_cast<Field>(GetLocaleNumber(id, item));
    };
    read(locale.CurrencyFormat, LOCALE_ICURRENCY);
    read(locale.NegCurrFormat, LOCALE_INEGCURR);
    read(locale.CurrencyDecimals, LOCALE_ICURRDIGITS);
    read(locale.TimeLeadingZeros, LOCALE_ITLZERO);
    read(locale.TimeFormat, LOCALE_ITIME);
    read(locale.TimeMarkPosition, LOCALE_ITIMEMARKPOSN);
    read(locale.MeasurementSystem, LOCALE_IMEASURE);
    read(locale.CalendarType, LOCALE_ICALENDARTYPE);
    read(locale.OptionalCalendarType, LOCALE_IOPTIONALCALENDAR);
    read(locale.FirstDayOfWeek, LOCALE_IFIRSTDAYOFWEEK);
    read(locale.FirstWeekOfYear, LOCALE_IFIRSTWEEKOFYEAR);
}

}  // namespace

bool IsKnownToSystem(int id) {
    return !GetLocaleText(id, LOCALE_SENGLANGUAGE).empty();
}

bool ReadSystemLocale(int id, TQoLocale& locale) {
    if (!IsKnownToSystem(id)) {
        return false;
    }
    locale.CodePage = GetLocaleNumber(id, LOCALE_IDEFAULTANSICODEPAGE);
    if (locale.CodePage == 0) {
        return false;
    }
    locale.Primary = QoGetPrimaryFromLocale(id);
    locale.Sub = QoGetSubFromLocale(id);
    locale.Charset = QoCodePageToCharset(locale.CodePage);
    locale.IsCustom = false;
    ReadTexts(id, locale);
    ReadSeparators(id, locale);
    ReadNumbers(id, locale);
    locale.Init();
    return true;
}

void FillFromSystem(std::string& field, int id, LCTYPE item) {
    if (field.empty()) {
        field = GetLocaleText(id, item);
    }
}

}  // namespace lingotrove
