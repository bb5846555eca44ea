#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/locale/display_names.h"
#include "engine/locale/euro.h"
#include "engine/text/identifiers.h"
#include "platform/base/format_settings.h"

namespace lingotrove {

class TQoDictionary;

/// In these names S is the currency symbol, 1 the amount, N the minus sign and _ a blank.
enum TQoCurrencyFormat : std::uint8_t { qocfS1, qocf1S, qocfS_1, qocf1_S };

constexpr auto MemberNames(TQoCurrencyFormat) {
    return std::array{"qocfS1", "qocf1S", "qocfS_1", "qocf1_S"};
}

/// The forms without a minus sign stand in parentheses.
enum TQoNegativeCurrencyFormat : std::uint8_t {
    qoncS1,
    qoncNS1,
    qoncSN1,
    qoncS1N,
    qonc1S,
    qoncN1S,
    qonc1NS,
    qonc1SN,
    qoncN1_S,
    qoncNS_1,
    qonc1_SN,
    qoncS_1N,
    qoncS_N1,
    qonc1N_S,
    qoncS_1,
    qonc1_S,
};

constexpr auto MemberNames(TQoNegativeCurrencyFormat) {
    return std::array{"qoncS1",   "qoncNS1",  "qoncSN1",  "qoncS1N",  "qonc1S",   "qoncN1S",  "qonc1NS", "qonc1SN",
                      "qoncN1_S", "qoncNS_1", "qonc1_SN", "qoncS_1N", "qoncS_N1", "qonc1N_S", "qoncS_1", "qonc1_S"};
}

enum TQoTimeFormat : std::uint8_t { qotf12, qotf24 };
enum TQoTimeMarkPosition : std::uint8_t { qotmSuffix, qotmPrefix };
enum TQoMeasurementSystem : std::uint8_t { qomsMetric, qomsUS };

constexpr auto MemberNames(TQoTimeFormat) {
    return std::array{"qotf12", "qotf24"};
}

constexpr auto MemberNames(TQoTimeMarkPosition) {
    return std::array{"qotmSuffix", "qotmPrefix"};
}

constexpr auto MemberNames(TQoMeasurementSystem) {
    return std::array{"qomsMetric", "qomsUS"};
}

/// The system has calendars beyond these, which a locale record may hold and a host may copy, so it has no names.
enum TQoCalendarType : std::uint8_t {
    qoctNone,
    qoctGregorian,
    qoctGregorianUS,
    qoctJapan,
    qoctTaiwan,
    qoctKorea,
    qoctHijri,
    qoctThai,
    qoctHebrew,
};

enum TQoDayOfWeek : std::uint8_t {
    qowdMonday,
    qowdTuesday,
    qowdWednesday,
    qowdThursday,
    qowdFriday,
    qowdSaturday,
    qowdSunday,
};

constexpr auto MemberNames(TQoDayOfWeek) {
    return std::array{"qowdMonday", "qowdTuesday",  "qowdWednesday", "qowdThursday",
                      "qowdFriday", "qowdSaturday", "qowdSunday"};
}

enum TQoFirstWeekOfYear : std::uint8_t { qofwFirstPart, qofwFirstFull, qofwFirst4 };

constexpr auto MemberNames(TQoFirstWeekOfYear) {
    return std::array{"qofwFirstPart", "qofwFirstFull", "qofwFirst4"};
}

/// One locale of a dictionary or of the system, as a plain value.
struct TQoLocale {
    /// Unlike the assignment operator, these two leave `SortID` and `Charset` out.
    void Assign(const TQoLocale& source);
    TQoLocale Copy() const;

    /// Fills the names, the code page and the character set from the system where they are still empty.
    void Init();

    int GetLangID() const { return QoMakeLangID(Primary, Sub); }
    int GetLocale() const { return QoMakeLCID(GetLangID(), SortID); }
    TQoCharacterSetType GetCharsetType() const { return QoGetCharsetType(GetLocale()); }

    TQoEMU GetEMU() const;

    /// The currency symbol to show today under the library-wide Euro mode.
    std::string GetEMUCurrencyString() const;

    /// `qodnTranslated` goes through `dictionary`, or else the default one. An unknown kind gives an empty name.
    std::string GetDisplayName(TQoDisplayName kind, TQoDictionary* dictionary) const;

    friend bool operator==(const TQoLocale&, const TQoLocale&) = default;

    int Primary = 0;
    int Sub = 0;
    int SortID = 0;
    std::string ISOLanguage;
    std::string ISOCountry;
    int CodePage = 0;
    bool IsCustom = false;  ///< defined by a dictionary, not by the system
    std::uint8_t Charset = 0;

    std::string EnglishLanguageName;
    std::string EnglishCountryName;
    std::string NativeLanguageName;
    std::string NativeCountryName;
    std::string Win16LanguageName;
    std::string Win16CountryName;

    std::string CurrencyString;
    TQoCurrencyFormat CurrencyFormat = qocfS1;
    TQoNegativeCurrencyFormat NegCurrFormat = qoncS1;
    std::uint8_t CurrencyDecimals = 0;
    char ThousandSeparator = '\0';
    char DecimalSeparator = '\0';

    char DateSeparator = '\0';
    std::string ShortDateFormat;
    std::string LongDateFormat;

    char TimeSeparator = '\0';
    std::string TimeAMString;
    std::string TimePMString;
    bool TimeLeadingZeros = false;
    TQoTimeFormat TimeFormat = qotf12;
    TQoTimeMarkPosition TimeMarkPosition = qotmSuffix;

    TQoMeasurementSystem MeasurementSystem = qomsMetric;
    TQoCalendarType CalendarType = qoctNone;
    TQoCalendarType OptionalCalendarType = qoctNone;
    TQoDayOfWeek FirstDayOfWeek = qowdMonday;
    TQoFirstWeekOfYear FirstWeekOfYear = qofwFirstPart;

    std::array<std::string, 12> ShortMonthNames;
    std::array<std::string, 12> LongMonthNames;
    std::array<std::string, 7> ShortDayNames;  ///< Monday first
    std::array<std::string, 7> LongDayNames;   ///< Monday first

    /// The system's long month names and their forms beside a day, for a locale of the system; a dictionary's own
    /// locale has none, and keeps the one set of names that it gives. No stored format holds them.
    std::array<MonthNameForms, 12> SystemMonthNames;
};

}  // namespace lingotrove
