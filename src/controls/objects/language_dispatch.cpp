/*
 * Presents a language record to a host. Rows of the table either name a member of TQoLanguage,
 * applied to the shared record, or a method of this class where the object itself is needed: to
 * copy, to hand out a list or to find a dictionary. Because the record is shared, a host's change
 * is seen by every other holder of it.
 */
#include "controls/objects/language_dispatch.h"

#include "activex/automation/members.h"
#include "controls/objects/list_objects.h"

namespace lingotrove {

TQoLanguageDispatch::TQoLanguageDispatch(std::shared_ptr<TQoLanguage> language, DictionaryFinder finder)
    : RecordDispatch("TQoLanguage", kLanguageIid, std::move(language), finder) {}

const MemberTable& TQoLanguageDispatch::Members() const {
    using Self = TQoLanguageDispatch;
    // Rows 64 and 97 are read-only in that the host cannot replace the list; the object it gets
    // works on the record's own list, not on a copy.
    static const MemberTable table = RecordDispatch::Members().With<Self>({
        Property(22, &TQoLanguage::CodePage, &TQoLanguage::SetCodePage),
        ReadOnly(26, &TQoLanguage::GetLocale),
        Method(58, &Self::ObjectCookieID),
        Property(59, &TQoLanguage::DefaultSub),
        Property(60, &TQoLanguage::NativeName),
        Property(61, &TQoLanguage::EnglishName),
        Property(62, &TQoLanguage::Primary),
        ReadOnly(64, [](Self& self) { return self.ListObject(self.Subject().Subs); }),
        Property(66, &TQoLanguage::GetAllSubs, &TQoLanguage::SetAllSubs),
        Property(67, &TQoLanguage::FontName),
        Property(68, &TQoLanguage::FontSize),
        Property(92, &TQoLanguage::Charset),
        ReadOnly(93, &TQoLanguage::GetCharsetType),
        Property(94, &TQoLanguage::GetISOAllCountries, &TQoLanguage::SetISOAllCountries),
        Property(95, &TQoLanguage::ISOLanguage),
        Property(96, &TQoLanguage::ISODefaultCountry),
        ReadOnly(97, [](Self& self) { return self.ListObject(self.Subject().ISOCountries); }),
        Property(98, &TQoLanguage::Options),
        Method(99, &TQoLanguage::Init),
        Method(100, &Self::CopyAs<Self>),
        Method(101, &TQoLanguage::GetSubId),
        ReadOnly(112, &TQoLanguage::GetSub),
        Method(146, &Self::GetDisplayName),
        Method(186, &TQoLanguage::GetBundleExtension),
        Property(202, &TQoLanguage::Variant),
    });
    return table;
}

/// The object for one of the record's lists keeps the whole record alive.
ComPtr<IDispatch> TQoLanguageDispatch::ListObject(TStrings& list) const {
    // This shared_ptr points to the list but counts as an owner of m_record, so releasing it never
    // deletes the list by itself. It is right only for a list that is part of this record, since
    // nothing else would keep the list alive.
    return CreateStringListDispatch(std::shared_ptr<TStrings>(m_record, &list));
}

// A missing or foreign `dictionary` becomes a null engine, and the record is still asked for the
// name.
std::string TQoLanguageDispatch::GetDisplayName(TQoDisplayName kind, const ComPtr<IDispatch>& dictionary) const {
    return m_record->GetDisplayName(kind, m_findDictionary(dictionary.Get()));
}

}  // namespace lingotrove
