/*
 * Writes dates and times by a pattern. The value is decoded once into date, clock time and
 * weekday; the pattern is split into tokens, and each is written from those fields or from the
 * format settings. Some tokens stand for a whole pattern in the settings, which a copy of the
 * writer expands one level deep. The public functions differ only in the pattern that they start
 * from.
 */
#include "platform/base/date_format.h"

#include <algorithm>
#include <vector>

#include "platform/base/date_pattern.h"
#include "platform/base/decimal.h"
#include "platform/base/eras.h"
#include "platform/base/format_settings.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// Writes the fields of one value.
class DateWriter {
public:
    explicit DateWriter(TDateTime value)
        : m_date(DecodeDate(value)), m_time(DecodeTime(value)), m_weekday(DayOfWeek(DayNumber(value))) {}

    std::string Write(std::string_view pattern) const {
        // A day of one or two letters counts as a day number, so "d mmmm" has the month beside a
        // day, and "dddd mmmm", with just the weekday's name, does not.
        const std::vector<DateToken> tokens = ReadDatePattern(pattern);
        // A language may write a month's name beside a day in another form than alone, as the system's own dates do.
        const bool besideDay = std::ranges::any_of(
            tokens, [](const DateToken& token) { return token.Field == DateField::Day && token.Text.size() <= 2; });
        std::string text;
        for (const DateToken& token : tokens) {
            text += Write(token, besideDay);
        }
        return text;
    }

private:
    std::string Write(const DateToken& token, bool besideDay) const {
        const std::size_t count = token.Text.size();
        // One letter writes the number without padding, more letters pad it to two digits: 7
        // becomes "7" or "07".
        const auto number = [&](int value) { return ZeroPadded(value, count > 1 ? 2 : 1); };
        const bool morning = m_time.Hour < 12;

        switch (token.Field) {
        case DateField::Literal:
            break;
        case DateField::DateSeparator:
            return SeparatorText(m_settings.DateSeparator);
        case DateField::TimeSeparator:
            return SeparatorText(m_settings.TimeSeparator);
        case DateField::DateAndTime:
            return WriteDateAndTime();
        case DateField::Time:
            return WriteSetting(count == 1 ? m_settings.ShortTimeFormat : m_settings.LongTimeFormat);
        case DateField::EraName:
            return ToAnsi(count == 1 ? EraOf(m_date).ShortName : EraOf(m_date).Name);
        case DateField::EraYear:
            return number(EraOf(m_date).YearOf(m_date));
        case DateField::Year:
            // One or two letters give the last two digits, so 2005 is "05"; more letters give
            // four.
            return count <= 2 ? ZeroPadded(m_date.Year % 100, 2) : ZeroPadded(m_date.Year, 4);
        case DateField::Month:
            return count <= 2 ? number(m_date.Month) : WriteMonthName(count, besideDay);
        case DateField::Day:
            return count <= 2 ? number(m_date.Day) : WriteDayNameOrDate(count);
        case DateField::Hour:
            return number(m_time.Hour);
        case DateField::HourOfTwelve:
            // Maps 0 to 12, 12 to 12 and 13 to 1: (0 + 11) % 12 + 1 is 12, and (13 + 11) % 12 + 1
            // is 1.
            return number((m_time.Hour + 11) % 12 + 1);
        case DateField::Minute:
            return number(m_time.Minute);
        case DateField::Second:
            return number(m_time.Second);
        case DateField::Millisecond:
            return ZeroPadded(m_time.Millisecond, count > 1 ? 3 : 1);
        case DateField::LocalMark:
            return morning ? m_settings.TimeAMString : m_settings.TimePMString;
        case DateField::WrittenMark:
            // Cuts the mark out of the pattern in the letter case used there. In "am/pm" the count
            // is 5 and half of it is 2, so the morning takes 2 characters from 0 and the afternoon
            // 2 from 3, past the slash.
            return std::string(token.Text.substr(morning ? 0 : count / 2 + 1, count / 2));
        }
        return std::string(token.Text);
    }

    std::string WriteDateAndTime() const {
        // Milliseconds are not looked at, so half a second after midnight still leaves the time
        // out.
        const bool midnight = m_time.Hour == 0 && m_time.Minute == 0 && m_time.Second == 0;
        const std::string date = WriteSetting(m_settings.ShortDateFormat);
        return midnight ? date : date + ' ' + WriteSetting(m_settings.LongTimeFormat);
    }

    std::string WriteMonthName(std::size_t letters, bool besideDay) const {
        if (letters == 3) {
            return m_settings.ShortMonthNames[m_date.Month - 1];
        }
        const std::string& name = m_settings.LongMonthNames[m_date.Month - 1];
        const MonthNameForms& forms = m_settings.SystemMonthNames[m_date.Month - 1];
        // The system's form replaces the name only while the setting still equals the system's
        // own; a month name that the program has changed is written as it is.
        return besideDay && name == forms.Alone && !forms.BesideDay.empty() ? forms.BesideDay : name;
    }

    std::string WriteDayNameOrDate(std::size_t letters) const {
        if (letters <= 4) {
            // The weekday is used as an index directly, while months count from 1 and need the
            // subtraction above.
            return (letters == 3 ? m_settings.ShortDayNames : m_settings.LongDayNames)[m_weekday];
        }
        return WriteSetting(letters == 5 ? m_settings.ShortDateFormat : m_settings.LongDateFormat);
    }

    /// The patterns of the settings can name each other, or themselves; only the outermost is written.
    std::string WriteSetting(std::string_view pattern) const {
        // A short date format that contains "ddddd" names itself. Within a setting such a token
        // gives empty text, which ends the recursion.
        if (m_inSetting) {
            return {};
        }
        // The flag is set on a copy, so the outer writer can expand the next setting, as "c" does
        // for the date and then the time.
        DateWriter inner = *this;
        inner.m_inSetting = true;
        return inner.Write(pattern);
    }

    const TFormatSettings& m_settings = FormatSettings();
    CalendarDate m_date;
    ClockTime m_time;
    int m_weekday;
    bool m_inSetting = false;
};

}  // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value) {
    return DateWriter(value).Write(pattern.empty() ? "c" : pattern);
}

std::string DateToStr(TDateTime value) {
    // The setting is itself the outermost pattern here, so a setting that it names is still
    // expanded once.
    return DateWriter(value).Write(FormatSettings().ShortDateFormat);
}

std::string TimeToStr(TDateTime value) {
    return DateWriter(value).Write(FormatSettings().LongTimeFormat);
}

std::string DateTimeToStr(TDateTime value) {
    return FormatDateTime("c", value);
}

}  // namespace lingotrove
