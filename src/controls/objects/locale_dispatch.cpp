/*
 * Presents a locale record to a host. Most rows of the table act on the shared record, a few call
 * methods of this class, and the two made by Setting bypass the record and act on the library-wide
 * format settings. Assign and GetDisplayName accept any host object and first find out whether it
 * is one they can use.
 */
#include "controls/objects/locale_dispatch.h"

#include "activex/automation/members.h"
#include "controls/objects/name_list.h"
#include "controls/objects/required_character.h"
#include "platform/base/format_settings.h"

namespace lingotrove {
namespace {

/// A row for a library-wide setting, which is the same through every locale object.
auto Setting(DISPID id, std::string TFormatSettings::*setting) {
    // Neither callable takes a record, and both ask FormatSettings at each call, so nothing is
    // stored in the locale. A ShortTimeFormat written through one locale object is at once the
    // value in all of them, and in the QoFormat object too.
    return Property(
        id, [setting] { return FormatSettings().*setting; },
        [setting](std::string_view value) { FormatSettings().*setting = value; });
}

}  // namespace

TQoLocaleDispatch::TQoLocaleDispatch(std::shared_ptr<TQoLocale> locale, DictionaryFinder finder)
    : RecordDispatch("TQoLocale", kLocaleIid, std::move(locale), finder) {}

const MemberTable& TQoLocaleDispatch::Members() const {
    using Self = TQoLocaleDispatch;
    // Rows 176 and 177 are not part of the record, so neither CopyAs nor Assign carries them from
    // one locale to another. The name lists count from 1: month 1 is element 0 of the array, and 0
    // or a number past its end fails with DISP_E_BADINDEX.
    static const MemberTable table = RecordDispatch::Members().With<Self>({
        Property(22, &TQoLocale::CodePage),
        ReadOnly(26, &TQoLocale::GetLocale),
        Method(58, &Self::ObjectCookieID),
        Property(62, &TQoLocale::Primary),
        ReadOnly(92, &TQoLocale::Charset),
        ReadOnly(93, &TQoLocale::GetCharsetType),
        Property(95, &TQoLocale::ISOLanguage),
        Method(99, &TQoLocale::Init),
        Method(100, &Self::CopyAs<Self>),
        Property(103, &TQoLocale::EnglishCountryName),
        Property(104, &TQoLocale::NativeCountryName),
        Property(112, &TQoLocale::Sub),
        Property(113, &TQoLocale::SortID),
        Property(114, &TQoLocale::ISOCountry),
        Property(115, &TQoLocale::IsCustom),
        Property(116, &TQoLocale::EnglishLanguageName),
        Property(117, &TQoLocale::NativeLanguageName),
        Property(118, &TQoLocale::Win16LanguageName),
        Property(119, &TQoLocale::Win16CountryName),
        Property(120, &TQoLocale::CurrencyString),
        Property(121, &TQoLocale::CurrencyFormat),
        Property(122, &TQoLocale::NegCurrFormat),
        Property(123, &TQoLocale::CurrencyDecimals),
        Property(124, &TQoLocale::ThousandSeparator),
        RequiredCharacter(125, "DecimalSeparator", &TQoLocale::DecimalSeparator),
        RequiredCharacter(126, "DateSeparator", &TQoLocale::DateSeparator),
        Property(127, &TQoLocale::ShortDateFormat),
        Property(128, &TQoLocale::LongDateFormat),
        RequiredCharacter(129, "TimeSeparator", &TQoLocale::TimeSeparator),
        Property(130, &TQoLocale::TimeAMString),
        Property(131, &TQoLocale::TimePMString),
        Property(132, &TQoLocale::TimeLeadingZeros),
        Property(133, &TQoLocale::TimeFormat),
        Property(134, &TQoLocale::TimeMarkPosition),
        Property(135, &TQoLocale::MeasurementSystem),
        Property(136, &TQoLocale::CalendarType),
        Property(137, &TQoLocale::OptionalCalendarType),
        Property(138, &TQoLocale::FirstDayOfWeek),
        Property(139, &TQoLocale::FirstWeekOfYear),
        NameList(140, &TQoLocale::ShortMonthNames),
        NameList(141, &TQoLocale::LongMonthNames),
        NameList(142, &TQoLocale::ShortDayNames),
        NameList(143, &TQoLocale::LongDayNames),
        ReadOnly(144, &TQoLocale::GetLangID),
        Method(145, &Self::Assign),
        Method(146, &Self::GetDisplayName),
        Setting(176, &TFormatSettings::ShortTimeFormat),
        Setting(177, &TFormatSettings::LongTimeFormat),
        ReadOnly(204, &TQoLocale::GetEMU),
        ReadOnly(205, &TQoLocale::GetEMUCurrencyString),
    });
    return table;
}

// The content is copied into the existing record, as m_record is const and cannot be pointed at
// another. Everyone who shares this record, the dictionary included, therefore sees the new
// values, while the source keeps a record of its own.
void TQoLocaleDispatch::Assign(const ComPtr<IDispatch>& source) {
    // The result is null for no object and for one of another kind, and the call then ends without
    // an error, leaving the record unchanged.
    if (const ComPtr<TQoLocaleDispatch> locale = Recognize<TQoLocaleDispatch>(source.Get())) {
        m_record->Assign(locale->Subject());
    }
}

std::string TQoLocaleDispatch::GetDisplayName(TQoDisplayName kind, const ComPtr<IDispatch>& dictionary) const {
    // The record is asked only when there is an engine to pass. The language object differs here:
    // it passes the null on to its record.
    TQoDictionary* const engine = m_findDictionary(dictionary.Get());
    return engine ? m_record->GetDisplayName(kind, engine) : "";
}

}  // namespace lingotrove
