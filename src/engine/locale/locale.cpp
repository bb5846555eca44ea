/*
 * Copies and completes locale records, and picks the currency symbol to show. `Init` needs the
 * identifiers to be set beforehand, because it asks the system by them.
 */
#include "engine/locale/locale.h"

#include <utility>

#include "engine/locale/system_locale.h"
#include "engine/text/code_pages.h"

namespace lingotrove {

void TQoLocale::Assign(const TQoLocale& source) {
    TQoLocale assigned = source;
    // Everything is copied and these two are put back, so a field added to the record is carried
    // over without a change here.
    assigned.SortID = SortID;
    assigned.Charset = Charset;
    *this = std::move(assigned);
}

TQoLocale TQoLocale::Copy() const {
    TQoLocale copy;
    // The copy starts from the defaults, so its `SortID` and `Charset` are 0.
    copy.Assign(*this);
    return copy;
}

void TQoLocale::Init() {
    const int id = GetLocale();
    if (Primary != 0) {
        FillFromSystem(EnglishLanguageName, id, LOCALE_SENGLANGUAGE);
        FillFromSystem(NativeLanguageName, id, LOCALE_SNATIVELANGNAME);
        FillFromSystem(EnglishCountryName, id, LOCALE_SENGCOUNTRY);
        FillFromSystem(NativeCountryName, id, LOCALE_SNATIVECTRYNAME);
        if (CodePage == 0) {
            CodePage = QoLangIdToCodePage(id);
        }
    }
    // Done for primary identifier 0 as well, unlike the names and the code page.
    if (Charset == 0) {
        Charset = QoLocaleToCharset(id);
    }
}

TQoEMU TQoLocale::GetEMU() const {
    return IsEMUMember(GetLocale()) ? QoGetEMUPhase() : qoeNone;
}

std::string TQoLocale::GetEMUCurrencyString() const {
    constexpr auto kWesternEuroSign = "\x80";
    // A locale outside the Euro zone has the phase `qoeNone` and so keeps its own symbol in every
    // mode.
    return ShowsEuroSign(GetEMU(), EuroMode()) ? kWesternEuroSign : CurrencyString;
}

}  // namespace lingotrove
