/*
 * Serves the library-wide format settings, together with the routines that format and parse dates,
 * times and numbers, as one automation object. Members builds a single table whose property rows
 * point into TFormatSettings, so a value written through one object is seen through every other.
 * FormatStr takes the raw argument list instead of typed parameters, since a host may leave out
 * its texts.
 */
#include "controls/objects/format_dispatch.h"

#include "activex/automation/members.h"
#include "controls/objects/name_list.h"
#include "controls/objects/required_character.h"
#include "controls/type_library/identifiers.h"
#include "platform/base/date_format.h"
#include "platform/base/date_parsing.h"
#include "platform/base/format.h"
#include "platform/base/number_format.h"
#include "platform/base/number_pattern.h"

namespace lingotrove {
namespace {

/// Empty for an argument that is left out or has no text.
std::string TextOf(const VARIANT* argument) {
    // A value that cannot be converted to a string becomes an empty text here, not an error for
    // the host.
    const std::optional<Variant> text = argument ? OleVarChangeType(VT_BSTR, *argument) : std::nullopt;
    return text ? OleVarToStr(*text) : "";
}

/// The pattern comes first, and is always given this many texts.
std::string FormatStr(const Arguments& arguments) {
    constexpr std::size_t kTexts = 20;
    const VARIANT* const pattern = arguments.Find(0);
    if (!pattern) {
        return {};
    }
    std::vector<FormatArgument> texts;
    // Position 0 is the pattern, so argument 1 becomes texts[0] and argument 20 becomes texts[19];
    // later arguments are not read. A call with a pattern and two texts still fills the list, with
    // 18 empty strings, so a pattern that refers to the fifth text finds an empty one.
    for (std::size_t position = 1; position <= kTexts; ++position) {
        texts.emplace_back(TextOf(arguments.Find(position)));
    }
    return Format(OleVarToStr(*pattern), texts);
}

}  // namespace

TQoFormatDispatch::TQoFormatDispatch() : SharedDispatch("QoFormat", kFormatIid) {}

const MemberTable& TQoFormatDispatch::Members() const {
    // The table is built on the first call and kept. Hosts may bind to a member by its number, so
    // a number must not move to another member. The decimal, date and time separators refuse an
    // empty value, while ThousandSeparator has no such check.
    static const MemberTable table = SharedDispatch::Members().With<TQoFormatDispatch>({
        Method(22, &DateToStr),
        Method(23, &TimeToStr),
        Method(24, &DateTimeToStr),
        Method(25, &CurrencyToStr),
        Method(26, &StrToDate),
        Method(27, &StrToTime),
        Method(28, &StrToDateTime),
        Method(29, &FormatDateTime),
        Method(30, &FormatFloat),
        Property(31, &TFormatSettings::CurrencyString),
        Property(32, &TFormatSettings::CurrencyFormat),
        Property(33, &TFormatSettings::NegCurrFormat),
        Property(34, &TFormatSettings::ThousandSeparator),
        RequiredCharacter(35, "DecimalSeparator", &TFormatSettings::DecimalSeparator),
        Property(36, &TFormatSettings::CurrencyDecimals),
        RequiredCharacter(37, "DateSeparator", &TFormatSettings::DateSeparator),
        Property(38, &TFormatSettings::ShortDateFormat),
        Property(39, &TFormatSettings::LongDateFormat),
        RequiredCharacter(40, "TimeSeparator", &TFormatSettings::TimeSeparator),
        Property(41, &TFormatSettings::TimeAMString),
        Property(42, &TFormatSettings::TimePMString),
        Property(43, &TFormatSettings::ShortTimeFormat),
        Property(44, &TFormatSettings::LongTimeFormat),
        NameList(45, &TFormatSettings::ShortMonthNames),
        NameList(46, &TFormatSettings::LongMonthNames),
        NameList(47, &TFormatSettings::ShortDayNames),
        NameList(48, &TFormatSettings::LongDayNames),
        Method(72, &FormatStr),
    });
    return table;
}

}  // namespace lingotrove
