/*
 * Turns a locale record into the library-wide formatting settings, and rewrites date formats for
 * calendars and long years. The settings are a snapshot: they hold the currency symbol that the
 * Euro mode and today's date give at the time of the call, so a later change to the mode, the date
 * or the locale shows only after another call.
 */
#include "engine/locale/formatting.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "engine/locale/locale.h"
#include "platform/base/format_settings.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

struct Spelling {
    std::string_view usual;
    std::string_view replacement;
};

/// The longer spelling comes first where one starts with another.
constexpr auto kEraSpellings = std::to_array<Spelling>({{"gg", "ggg"}, {"yyyy", "ee"}, {"yy", "ee"}, {"y", "e"}});
// The empty replacement deletes the letter, and since each one is matched by itself, "gg" vanishes
// too.
constexpr auto kWithoutEra = std::to_array<Spelling>({{"g", ""}});

/// Goes character by character, so the second byte of a double-byte one is never taken for a letter.
std::string Respell(std::string_view format, const auto& spellings) {
    std::string result;
    // Replacements go only to the result and are not read again, so the "ggg" made of "gg" stays
    // as it is. With the era spellings "yyyy/mm" becomes "ee/mm".
    while (!format.empty()) {
        // The first match wins, which is why the order of the spellings matters. Near the end
        // `substr` gives a shorter text, which cannot equal a longer spelling.
        const auto spelling = std::ranges::find_if(
            spellings, [&](const Spelling& each) { return SameText(format.substr(0, each.usual.size()), each.usual); });
        const std::string_view character = format.substr(0, CharLength(format, 0));
        // A character without a spelling stands for itself, so all its bytes are copied and
        // skipped in one step.
        const Spelling step = spelling != spellings.end() ? *spelling : Spelling{character, character};
        result += step.replacement;
        format.remove_prefix(step.usual.size());
    }
    return result;
}

std::array<std::string, 7> SundayFirst(std::array<std::string, 7> mondayFirst) {
    // The last name, Sunday, moves to the front and the other six shift back by one. The array is
    // a copy, so the locale keeps its order.
    std::rotate(mondayFirst.begin(), mondayFirst.end() - 1, mondayFirst.end());
    return mondayFirst;
}

}  // namespace

void ApplyToFormatSettings(const TQoLocale& locale, bool fourDigitYears) {
    const TimePatterns time = MakeTimePatterns(locale.TimeFormat, locale.TimeMarkPosition, locale.TimeLeadingZeros);
    TFormatSettings& settings = FormatSettings();
    // Replaces the whole record, so a field that is not named here returns to its default instead
    // of keeping an earlier locale's value.
    settings = {
        .CurrencyString = locale.GetEMUCurrencyString(),
        .CurrencyFormat = locale.CurrencyFormat,
        .NegCurrFormat = locale.NegCurrFormat,
        .CurrencyDecimals = locale.CurrencyDecimals,
        .ThousandSeparator = locale.ThousandSeparator,
        .DecimalSeparator = locale.DecimalSeparator,
        .DateSeparator = locale.DateSeparator,
        .ShortDateFormat = locale.ShortDateFormat,
        .LongDateFormat = locale.LongDateFormat,
        .TimeSeparator = locale.TimeSeparator,
        .TimeAMString = locale.TimeAMString,
        .TimePMString = locale.TimePMString,
        .ShortTimeFormat = time.Short,
        .LongTimeFormat = time.Long,
        .ShortMonthNames = locale.ShortMonthNames,
        .LongMonthNames = locale.LongMonthNames,
        .SystemMonthNames = locale.SystemMonthNames,
        .ShortDayNames = SundayFirst(locale.ShortDayNames),
        .LongDayNames = SundayFirst(locale.LongDayNames),
        .SysLocale = {static_cast<LCID>(locale.GetLocale()), locale.Primary, locale.Sub,
                      ::GetSystemMetrics(SM_DBCSENABLED) != 0},
    };
    // Works on the formats in the settings, so those of the locale stay unchanged.
    if (fourDigitYears) {
        QoForceFourDigitYear(settings.ShortDateFormat);
        QoForceFourDigitYear(settings.LongDateFormat);
    }
}

void QoForceFourDigitYear(std::string& format) {
    // In "dd.mm.yy" the year is found at 6, and two more letters there make "dd.mm.yyyy". The
    // search heeds case, so "YY" is left alone.
    const std::size_t year = format.find("yy");
    if (year != std::string::npos && format.find("yyyy") == std::string::npos) {
        format.insert(year, "yy");
    }
}

std::string AdaptDateFormat(std::string_view format, int calendar, int primary) {
    // The era calendars are tested before the language, because they need the "g" that the Far
    // East languages otherwise lose.
    if (calendar == qoctJapan || calendar == qoctTaiwan || calendar == qoctKorea) {
        return Respell(format, kEraSpellings);
    }
    return QoIsLocaleMultiByte(primary) ? Respell(format, kWithoutEra) : std::string(format);
}

}  // namespace lingotrove
