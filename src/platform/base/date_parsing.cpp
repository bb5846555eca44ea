#include "platform/base/date_parsing.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/date_pattern.h"
#include "platform/base/eras.h"
#include "platform/base/errors.h"
#include "platform/base/format_settings.h"
#include "platform/base/lists.h"
#include "platform/base/scanner.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// What the short date format tells about the dates that are written by it.
struct DateLayout {
    std::vector<DateField> order;         ///< of the year, the month and the day
    std::vector<std::string> separators;  ///< the date separator, and whatever the format has between its numbers
    std::string ending;                   ///< what it has behind the last one, up to the era's name if that follows
    std::string afterEra;                 ///< what it has behind an era's name that follows the numbers
    bool countsEras = false;
};

DateLayout ShortDateLayout() {
    using enum DateField;
    const TFormatSettings& settings = FormatSettings();
    DateLayout layout;
    layout.separators = {SeparatorText(settings.DateSeparator)};
    std::string* text = &layout.ending;

    for (const DateToken& token : ReadDatePattern(settings.ShortDateFormat)) {
        const DateField field = token.Field == EraYear ? Year : token.Field;
        const bool isWeekday = field == Day && token.Text.size() > 2;
        layout.countsEras |= token.Field == EraYear;
        if (field == Literal) {
            *text += token.Text;
        } else if (field == DateSeparator) {
            // Written as the setting, so that marks of direction beside it are read with it.
            *text += layout.separators.front();
        } else if (field == EraName && !layout.order.empty()) {
            text = &layout.afterEra;
        } else if ((field == Year || field == Month || field == Day) && !isWeekday && !Contains(layout.order, field)) {
            if (!layout.order.empty()) {
                layout.separators.push_back(layout.ending + layout.afterEra);
            }
            layout.order.push_back(field);
            layout.ending.clear();
            layout.afterEra.clear();
            text = &layout.ending;
        }
    }
    for (const DateField field : {Day, Month, Year}) {
        if (!Contains(layout.order, field)) {
            layout.order.push_back(field);
        }
    }
    return layout;
}

/// Consumes a word together with the blanks around it.
bool SkipWord(Scanner& scanner, std::string_view word) {
    Scanner ahead = scanner;
    const bool blank = ahead.SkipRun(' ') > 0;
    if (!ahead.Skip(Trim(word)) && !(blank && word == " ")) {
        return false;
    }
    ahead.SkipRun(' ');
    scanner = ahead;
    return true;
}

struct Number {
    int value;
    std::size_t digits;
};

/// Reads up to three numbers. A separator that no number follows is left where it is.
std::vector<Number> ReadNumbers(Scanner& scanner, const std::vector<std::string>& separators) {
    std::vector<Number> numbers;
    Scanner ahead = scanner;
    const auto skip = [&](const std::string& separator) { return SkipWord(ahead, separator); };
    do {
        ahead.SkipRun(' ');
        const std::size_t length = ahead.Rest().size();
        const std::optional<int> value = ahead.TakeNumber();
        if (!value) {
            break;
        }
        numbers.push_back({*value, length - ahead.Rest().size()});
        scanner = ahead;
    } while (numbers.size() < 3 && std::ranges::any_of(separators, skip));
    return numbers;
}

/// The era whose name comes next, if one does. A name that the code page writes alike for two eras is left unread.
const Era* ReadEraName(Scanner& scanner) {
    std::vector<std::pair<std::string, const Era*>> names;
    for (const Era& era : LocalEras()) {
        names.emplace_back(ToAnsi(era.Name), &era);
        names.emplace_back(ToAnsi(era.ShortName), &era);
    }
    for (const auto& named : names) {
        const auto alike = [&](const auto& other) {
            return other.first == named.first && other.second != named.second;
        };
        if (std::ranges::none_of(names, alike) && SkipWord(scanner, named.first)) {
            return named.second;
        }
    }
    return nullptr;
}

int FullYear(const Number& year) {
    const int earliest = Today().Year - 50;
    return year.digits > 2 ? year.value : earliest + (year.value - earliest % 100 + 100) % 100;
}

std::optional<int> ReadDayNumber(Scanner& scanner) {
    DateLayout layout = ShortDateLayout();
    const Era* named = ReadEraName(scanner);
    const std::vector<Number> numbers = ReadNumbers(scanner, layout.separators);
    SkipWord(scanner, layout.ending);
    if (!named) {
        named = ReadEraName(scanner);
        SkipWord(scanner, layout.afterEra);
    }
    if (numbers.size() < 2) {
        return {};
    }
    if (numbers.size() == 2) {
        std::erase(layout.order, DateField::Year);
    }

    const auto field = [&](DateField wanted) {
        return numbers[std::ranges::find(layout.order, wanted) - layout.order.begin()];
    };
    CalendarDate date{Today().Year, field(DateField::Month).value, field(DateField::Day).value};
    // A year without an era's name is one of the present era, where that is the only one; among several it could be
    // of any. Counted from before the common era, the year 9999 has five digits; a date before the start of the era
    // that it is counted in lies in none.
    const Era& era = named ? *named : EraOf(Today());
    const bool inEra = layout.countsEras && !era.Name.empty();
    if (numbers.size() == 3) {
        if (inEra && !named && LocalEras().size() > 1) {
            return {};
        }
        const Number year = field(DateField::Year);
        if (year.digits > (inEra ? 5 : 4)) {
            return {};
        }
        date.Year = inEra ? era.Start.Year + year.value - 1 : FullYear(year);
        if (inEra && date < era.Start) {
            return {};
        }
    }
    return IsValidDate(date) ? std::optional(DayNumber(date)) : std::nullopt;
}

/// The hour at which the half of the day begins that the next word names.
std::optional<int> ReadMark(Scanner& scanner) {
    const TFormatSettings& settings = FormatSettings();
    const std::pair<std::string_view, int> marks[] = {
        {Trim(settings.TimeAMString), 0}, {Trim(settings.TimePMString), 12}, {"AM", 0}, {"PM", 12}};

    // One mark can be the start of another, so the longest that fits is the one meant.
    std::optional<int> firstHour;
    const Scanner start = scanner;
    for (const auto& [mark, hour] : marks) {
        if (Scanner ahead = start; SkipWord(ahead, mark) && ahead.Rest().size() < scanner.Rest().size()) {
            scanner = ahead;
            firstHour = hour;
        }
    }
    return firstHour;
}

std::optional<ClockTime> ReadTime(Scanner& scanner) {
    std::optional<int> firstHour = ReadMark(scanner);
    std::vector<Number> numbers = ReadNumbers(scanner, {SeparatorText(FormatSettings().TimeSeparator)});
    if (numbers.empty()) {
        return {};
    }
    numbers.resize(3);
    ClockTime time{numbers[0].value, numbers[1].value, numbers[2].value};

    if (!firstHour) {
        firstHour = ReadMark(scanner);
    }
    if (firstHour) {
        if (time.Hour < 1 || time.Hour > 12) {
            return {};
        }
        time.Hour = *firstHour + time.Hour % 12;
    }
    return IsValidTime(time) ? std::optional(time) : std::nullopt;
}

EConvertError NotValid(std::string_view text, const char* kind) {
    return EConvertError("'" + std::string(text) + "' is not a valid " + kind);
}

}  // namespace

TDateTime StrToDate(std::string_view text) {
    Scanner scanner(Trim(text));
    const std::optional<int> day = ReadDayNumber(scanner);
    if (!day || !scanner.AtEnd()) {
        throw NotValid(text, "date");
    }
    return EncodeDateTime(*day);
}

TDateTime StrToTime(std::string_view text) {
    Scanner scanner(Trim(text));
    const std::optional<ClockTime> time = ReadTime(scanner);
    if (!time || !scanner.AtEnd()) {
        throw NotValid(text, "time");
    }
    return EncodeDateTime(0, *time);
}

TDateTime StrToDateTime(std::string_view text) {
    Scanner scanner(Trim(text));
    const std::optional<int> day = ReadDayNumber(scanner);
    const std::optional<ClockTime> time = scanner.AtEnd() ? ClockTime{} : ReadTime(scanner);
    if (!day || !time || !scanner.AtEnd()) {
        throw NotValid(text, "date and time");
    }
    return EncodeDateTime(*day, *time);
}

}  // namespace lingotrove
