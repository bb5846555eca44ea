// How a dictionary opens, and how a language and a locale become the active ones.

#include <functional>
#include <string>
#include <utility>

#include "engine/dictionary/dictionary.h"
#include "engine/locale/system_locale.h"
#include "engine/text/code_pages.h"
#include "platform/base/decimal.h"
#include "platform/base/guard.h"
#include "platform/base/scope.h"

namespace lingotrove {
namespace {

[[noreturn]] void RaiseOutOfRange(int language) {
    throw ERangeError("Language index " + std::to_string(language) + " is out of range");
}

// Any value but kSystemDefaultLanguage, a plain index included, gives the user's default.
// ReadActiveLanguage relies on this when the dictionary was opened with an index.
int DefaultLocaleFor(int language) {
    return TQoDictionary::ResolveLocale(language == kSystemDefaultLanguage ? LOCALE_SYSTEM_DEFAULT
                                                                           : LOCALE_USER_DEFAULT);
}

// A code page that is not listed counts as English.
int NativeLocaleOf(int codePage) {
    switch (codePage) {
    case kJapaneseCodePage:
        return LANG_JAPANESE;
    case kSimplifiedChineseCodePage:
        return QoMakeLangID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
    case kTraditionalChineseCodePage:
        return QoMakeLangID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL);
    case kKoreanCodePage:
        return QoMakeLangID(LANG_KOREAN, SUBLANG_KOREAN);
    case kJohabCodePage:
        return QoMakeLangID(LANG_KOREAN, 2);
    default:
        return LANG_ENGLISH;
    }
}

/// The preferred locale when it is one of the same language, and otherwise the other.
int QoPreferSameLanguage(int preferred, int other) {
    // With 0x0C07 preferred and 0x0407 as the other, both have primary language 7, so 0x0C07 wins;
    // with 0x040C preferred, the result is 0x0407.
    return QoGetPrimaryFromLocale(preferred) == QoGetPrimaryFromLocale(other) ? preferred : other;
}

/// An identifier as a host may have written it, and as it reads in hexadecimal.
std::string NameOf(int locale) {
    return std::to_string(locale) + " (0x" + ZeroPadded(static_cast<unsigned>(locale), 4, 16) + ")";
}

// Such a language passes at either check level without a look at its code page.
bool NeedsNoCodePage(const TQoLanguage& language) {
    return FitsEveryCodePage(language.Primary) || language.Options.Has(qoloPureASCII);
}

}  // namespace

// Both kinds are forced as changed because Close leaves the active records in place: reopening
// with the same language and locale would otherwise skip Reload. A nested call while opening
// returns at once, as the phase is no longer Closed.
void TQoDictionary::Open() {
    if (m_phase != Phase::Closed || !CanBeOpened()) {
        return;
    }
    const auto keepAlive = KeepAlive();
    const Weak self(this);
    try {
        m_phase = Phase::Opening;
        // Open already while it reloads, as a server dictionary must be to be told of its language.
        Switch(
            [this] {
                // Set before the activation, because ReadActiveLanguage chooses the sub-language
                // by it.
                m_languageAtOpen = m_language;
                ActivateRequested();
                m_phase = Phase::Open;
            },
            {.Language = true, .Locale = true});
        // Comes after Switch, so that nobody hears of a state that is then rolled back. A
        // translator or handler may destroy the dictionary here, which is why the catch block
        // tests self.
        Changed(true, true);
    } catch (...) {
        // A Snapshot does not hold the phase, so Close resets it here. This also covers an
        // exception out of Changed, when Switch has already succeeded and restores nothing.
        if (self) {
            Guard([this] { Close(); });
        }
        throw;
    }
}

void TQoDictionary::Close() {
    // Set first, so that a translator that is being unbound already finds the dictionary closed.
    m_phase = Phase::Closed;
    UnbindTranslators();
}

void TQoDictionary::SetLanguage(int language) {
    if (!IsOpen()) {
        m_language = language;
        return;
    }
    const auto keepAlive = KeepAlive();
    // Checked before Switch, so a refused index touches nothing. With three languages, -2 to 2
    // pass and 3 raises the error.
    if (language < kSystemDefaultLanguage || language >= LanguageCount()) {
        RaiseOutOfRange(language);
    }
    // Compared with what is in effect, which a locale or a synchronization may have moved since the last request.
    Announce(Switch(
        [&] {
            // The request is stored inside the callback, after Switch has taken its snapshot, so a
            // failed activation puts the old request back as well.
            m_language = language;
            ActivateLanguage(language);
            // The locale comes from the record that ActivateLanguage has just put in place, so the
            // order of the two calls matters.
            if (Binding == qobiLocaleToLanguage) {
                ActivateLocale(m_active.LanguageData->GetLCID());
            }
        },
        {}));
}

void TQoDictionary::SetLocale(int locale) {
    if (!IsOpen()) {
        m_locale = locale;
        return;
    }
    const auto keepAlive = KeepAlive();
    Announce(Switch(
        [&] {
            m_locale = locale;
            ActivateLocale(locale, true);
            // The language is looked up by the active locale, which ActivateLocale has already
            // resolved from a default such as LOCALE_USER_DEFAULT.
            if (Binding == qobiLanguageToLocale) {
                ActivateLanguageOfLocale();
            }
        },
        {}));
}

void TQoDictionary::SetPrimaryLanguage(int primary) {
    if (primary < 0 || primary > kMaxPrimaryLanguage) {
        throw ERangeError("Primary language " + std::to_string(primary) + " is out of range");
    }
    // Combined with the requested sub-language, not the active one: primary 0x0C with sub-language
    // 1 asks for 0x040C. On an open dictionary, setting the two parts one after the other
    // activates the locale in between too.
    SetLocale(QoMakeLangID(primary, SubLanguage()));
}

void TQoDictionary::SetSubLanguage(int sub) {
    if (sub < 0 || sub > kMaxSubLanguage) {
        throw ERangeError("Sub-language " + std::to_string(sub) + " is out of range");
    }
    SetLocale(QoMakeLangID(PrimaryLanguage(), sub));
}

void TQoDictionary::SynchronizeLocale() {
    if (!IsOpen()) {
        return;
    }
    const auto keepAlive = KeepAlive();
    // Neither m_language nor m_locale is written, so the next Open goes back to what was
    // requested.
    Announce(Switch([&] { ActivateLocale(m_active.LanguageData->GetDefaultLCID()); }, {}));
}

void TQoDictionary::SynchronizeLanguage() {
    if (!IsOpen()) {
        return;
    }
    const auto keepAlive = KeepAlive();
    Announce(Switch([&] { ActivateLanguage(LocaleToLanguage(m_active.Locale)); }, {}));
}

void TQoDictionary::Inspect(const std::function<void()>& read) {
    // Compared with Closed rather than through IsOpen, so that a call made while the dictionary is
    // opening reads directly.
    if (m_phase != Phase::Closed) {
        read();
        return;
    }
    const auto keepAlive = KeepAlive();
    const Weak self(this);
    m_inspecting = true;
    // Runs when Open or read throws, too. The dictionary is closed before the old state returns,
    // and the flag is cleared last, so that Changed stays silent throughout. If read destroyed the
    // dictionary, nothing is touched.
    const ScopeExit restore([this, self, before = Save()] {
        if (self) {
            if (IsOpen()) {
                Close();
            }
            Restore(before);
            m_inspecting = false;
        }
    });
    Open();
    read();
}

// Activating callbacks may leave m_active half changed when they throw, because the snapshot is
// put back here. ActivateLanguage and ActivateLocale therefore belong inside a Switch.
TQoDictionary::Change TQoDictionary::Switch(const std::function<void()>& activate, Change forced) {
    // Copies only pointers to the records. This works because an activation builds new records
    // instead of editing the active ones, so the old ones stay as they were.
    Snapshot before = Save();
    try {
        activate();
        // Compares resolved values: if the user's default leads to language 2 and 2 is already
        // active, nothing has changed, although the request has.
        const Change change{.Language = forced.Language || m_active.Language != before.Active.Language,
                            .Locale = forced.Locale || m_active.Locale != before.Active.Locale};
        if (!change.Language && !change.Locale) {
            // Asked for again, what is in effect stays, records and all; only the request is kept.
            m_active = std::move(before.Active);
        } else if (!m_inspecting) {
            Reload(change.Language, change.Locale);
        }
        return change;
    } catch (...) {
        // What was asked for goes back too, so that asking again tries again.
        Restore(std::move(before));
        throw;
    }
}

void TQoDictionary::Announce(Change change) {
    // Runs after Switch has returned, so an exception from a handler does not undo the change.
    if (change.Language || change.Locale) {
        Changed(change.Language, change.Locale);
    }
}

// ContextType is included because a Reload override may set it along with its data.
TQoDictionary::Snapshot TQoDictionary::Save() const {
    return {.Active = m_active,
            .Language = m_language,
            .Locale = m_locale,
            .LanguageAtOpen = m_languageAtOpen,
            .ContextType = ContextType};
}

void TQoDictionary::Restore(Snapshot snapshot) {
    m_active = std::move(snapshot.Active);
    m_language = snapshot.Language;
    m_locale = snapshot.Locale;
    m_languageAtOpen = snapshot.LanguageAtOpen;
    ContextType = snapshot.ContextType;
}

// The binding decides which side leads. The leading side is activated first, since the other is
// derived from its result; without either binding, both requests are used as they stand.
void TQoDictionary::ActivateRequested() {
    if (Binding == qobiLanguageToLocale) {
        ActivateLocale(m_locale, true);
        ActivateLanguageOfLocale();
    } else if (Binding == qobiLocaleToLanguage) {
        ActivateLanguage(m_language);
        ActivateLocale(m_active.LanguageData->GetLCID());
    } else {
        ActivateLanguage(m_language);
        ActivateLocale(m_locale, true);
    }
}

void TQoDictionary::ActivateLanguageOfLocale() {
    if (const int index = LocaleToLanguage(m_active.Locale); index >= 0) {
        ActivateLanguage(index);
        // Has to follow ActivateLanguage, which sets LanguageLocale from the language record and
        // would overwrite it.
        m_active.LanguageLocale = m_active.Locale;
    } else {
        ActivateLanguage(GetDefaultLanguage());
    }
}

// Tries in turn the language that suits the default locale, then the first one that passes the
// check level, and raises an error when neither exists. An index of 0 or more is returned without
// comparing it with the count; ReadActiveLanguage does that.
int TQoDictionary::ResolveLanguage(int language) {
    const bool byLocale = language == kUserDefaultLanguage || language == kSystemDefaultLanguage;
    // A value below -2, which only a closed dictionary stores, opens the default language.
    int index = byLocale ? LocaleToLanguage(DefaultLocaleFor(language)) : language;
    if (index < 0) {
        index = GetDefaultLanguage();
    }
    if (index < 0) {
        throw EQoLingo("System does not support any language of the dicitonary!");
    }
    return index;
}

void TQoDictionary::ActivateLanguage(int language) {
    ReadActiveLanguage(ResolveLanguage(language));
    // The check needs the record's data, so it runs when the record is already active, and a
    // failure leaves it to Switch to take the record out again.
    if (!IsDesigning() && !PassesCheck(*m_active.LanguageData)) {
        throw EQoLingo(m_active.LanguageData->EnglishName + " is not supported by the " +
                       (CheckLevel == qoclSystem ? "system" : "code page"));
    }
}

void TQoDictionary::ReadActiveLanguage(int index) {
    // A dictionary without languages has just the empty record, as its language 0.
    const int count = LanguageCount();
    // With no languages, index 0 passes and any other is refused; with three, 0 to 2 pass.
    if (index < 0 || (index >= count && index != 0)) {
        RaiseOutOfRange(index);
    }
    // A new record each time, because callers of ActiveLanguageData may still hold the old one.
    auto language = std::make_shared<TQoLanguage>();
    if (count > 0) {
        TQoLanguage native;
        LanguageData(0, native);
        m_active.NativeLocale = NativeLocaleOf(native.CodePage);

        // A dictionary that sets no options, as the test dictionary, lets its languages pass as the native one does.
        language->Options = native.Options;
        LanguageData(index, *language);
        if (Binding == qobiLocaleToLanguage) {
            // If the user's default is 0x0C07 and the language's own is 0x0407, sub-language 3 is
            // selected; for a user with another language it is the 1 of 0x0407.
            const int locale = QoPreferSameLanguage(DefaultLocaleFor(m_languageAtOpen), language->GetDefaultLCID());
            language->SelectSub(QoGetSubFromLocale(locale));
        }
    }
    m_active.Language = index;
    // Reads the record before the next line moves the pointer away, and after SelectSub, so that
    // the chosen sub-language is in it.
    m_active.LanguageLocale = language->GetLCID();
    m_active.LanguageData = std::move(language);
}

void TQoDictionary::ActivateLocale(int locale, bool asked) {
    const int resolved = ResolveLocale(locale);
    auto data = std::make_shared<TQoLocale>();
    // Without its data, the settings would be empty, and every number and date would come out wrong. The system has
    // none for a locale without an ANSI code page, however it is reached; a mistyped identifier is refused too.
    if (!GetLocaleDataById(resolved, *data)) {
        if (IsKnownToSystem(resolved)) {
            throw EQoLingo("The locale " + NameOf(locale) + " has no ANSI code page");
        }
        // An unknown identifier is refused only when it was requested; one that came from a
        // language record goes on to the check level below.
        if (asked) {
            throw EQoLingo("The locale " + NameOf(locale) + " is known neither to the dictionary nor to the system");
        }
    }
    // Holds the resolved identifier, such as 0x0409 after a request for 0x0400, while m_locale
    // keeps the request.
    m_active.Locale = resolved;
    m_active.LocaleData = std::move(data);

    if (!IsDesigning() && !PassesCheck(*m_active.LocaleData)) {
        throw EQoLingo("The locale (" + std::to_string(QoGetPrimaryFromLocale(locale)) + ", " +
                       std::to_string(QoGetSubFromLocale(locale)) + ") is not supported by the " +
                       (CheckLevel == qoclSystem ? "system" : "current code page"));
    }
}

int TQoDictionary::ResolveLocale(int locale) {
    switch (locale) {
    case LOCALE_USER_DEFAULT:
        return static_cast<int>(::GetUserDefaultLCID());
    case LOCALE_SYSTEM_DEFAULT:
        return static_cast<int>(::GetSystemDefaultLCID());
    default:
        return locale;
    }
}

bool TQoDictionary::IsLanguageSupportedBySystem(const TQoLanguage& language) {
    return NeedsNoCodePage(language) || QoIsCodePageSupportedBySystem(language.CodePage);
}

bool TQoDictionary::IsLanguageSupportedByCodePage(const TQoLanguage& language) {
    // A language with code page 0 names none to compare, so it passes.
    return NeedsNoCodePage(language) || language.CodePage == 0 || IsCurrentCodePage(language.CodePage);
}

bool TQoDictionary::IsLocaleDataSupportedByCodePage(const TQoLocale& locale) {
    return FitsEveryCodePage(locale.Primary) || IsCurrentCodePage(locale.CodePage);
}

bool TQoDictionary::PassesCheck(const TQoLanguage& language) const {
    // Any level other than qoclSystem and qoclCodePage lets every record pass.
    return CheckLevel == qoclSystem ? IsLanguageSupportedBySystem(language)
                                    : CheckLevel != qoclCodePage || IsLanguageSupportedByCodePage(language);
}

bool TQoDictionary::PassesCheck(const TQoLocale& locale) const {
    return CheckLevel == qoclSystem ? QoIsCodePageSupportedBySystem(locale.CodePage)
                                    : CheckLevel != qoclCodePage || IsLocaleDataSupportedByCodePage(locale);
}

}  // namespace lingotrove
