/*
 * Decides whether the Euro sign is shown, from a fixed table of member locales, the phase that a
 * date falls in and one process-wide mode. `ShowsEuroSign` compares only phase and mode, so its
 * caller has to pass `qoeNone` for a locale outside the table.
 */
#include "engine/locale/euro.h"

#include <windows.h>

#include "engine/text/identifiers.h"
#include "platform/base/lists.h"
#include "platform/base/process_wide.h"

namespace lingotrove {
namespace {

constexpr std::array kEuroZone{
    QoMakeLangID(LANG_GERMAN, SUBLANG_GERMAN),
    QoMakeLangID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN),
    QoMakeLangID(LANG_GERMAN, SUBLANG_GERMAN_LUXEMBOURG),
    QoMakeLangID(LANG_ENGLISH, SUBLANG_ENGLISH_EIRE),
    QoMakeLangID(LANG_SPANISH, SUBLANG_SPANISH),
    QoMakeLangID(LANG_FINNISH, SUBLANG_FINNISH_FINLAND),
    QoMakeLangID(LANG_FRENCH, SUBLANG_FRENCH),
    QoMakeLangID(LANG_FRENCH, SUBLANG_FRENCH_BELGIAN),
    QoMakeLangID(LANG_FRENCH, SUBLANG_FRENCH_LUXEMBOURG),
    QoMakeLangID(LANG_ITALIAN, SUBLANG_ITALIAN),
    QoMakeLangID(LANG_DUTCH, SUBLANG_DUTCH),
    QoMakeLangID(LANG_DUTCH, SUBLANG_DUTCH_BELGIAN),
    QoMakeLangID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE),
    QoMakeLangID(LANG_SWEDISH, SUBLANG_SWEDISH_FINLAND),
};

}  // namespace

TQoEuro& EuroMode() {
    return ProcessWide<TQoEuro>::Get();
}

bool IsEMUMember(int locale) {
    // The sort order is stripped first, since the table holds bare language identifiers.
    return Contains(kEuroZone, LANGIDFROMLCID(locale));
}

TQoEMU EMUPhaseOn(std::chrono::year_month_day date) {
    using namespace std::chrono;
    if (date < 1999y / January / 1) {
        return qoeLocal;
    }
    // Each limit is the first day of the next phase: 31 December 2001 is still `qoeLocalAndEuro`,
    // and 1 January 2002 is `qoeEuroAndLocal`.
    if (date < 2002y / January / 1) {
        return qoeLocalAndEuro;
    }
    return date < 2002y / July / 1 ? qoeEuroAndLocal : qoeEuro;
}

TQoEMU QoGetEMUPhase() {
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    return EMUPhaseOn(std::chrono::year(today.wYear) / today.wMonth / today.wDay);
}

bool ShowsEuroSign(TQoEMU phase, TQoEuro mode) {
    // Relies on the order of `TQoEMU`: `qoeNone` is the lowest and never passes, and business mode
    // starts one phase earlier than normal mode.
    return mode != qoeIgnore && phase >= (mode == qoeBusiness ? qoeLocalAndEuro : qoeEuroAndLocal);
}

}  // namespace lingotrove
