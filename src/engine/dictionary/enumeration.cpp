// How a dictionary lists its languages and locales, and finds one among them.

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/dictionary/dictionary.h"
#include "engine/locale/system_locale.h"
#include "engine/text/system_lists.h"
#include "platform/base/lists.h"

namespace lingotrove {
namespace {

/// Grows record by record, since the count may come from a host or a damaged file.
template <typename Record>
std::vector<Record> ReadAll(TQoDictionary& dictionary, int count, void (TQoDictionary::*read)(int, Record&)) {
    // `count` only bounds the loop and reserves nothing, so an overstated count fails at the first
    // unreadable record instead of claiming memory up front. Each record is default-constructed in
    // the vector and filled in place. An exception from `read` discards the whole list, and a
    // count of zero or less gives an empty one.
    std::vector<Record> records;
    for (int index = 0; index < count; ++index) {
        (dictionary.*read)(index, records.emplace_back());
    }
    return records;
}

// The id decides what a duplicate is, not the name: the first name added for an id stays, and two
// ids with the same name both get an entry.
void AddOnce(TStrings& names, std::string_view name, int id) {
    if (names.IndexOfObject(id) < 0) {
        names.AddObject(name, id);
    }
}

/// How well a language suits a locale, the best first.
enum class Fit { SameSub, AnySub, OtherSub, OtherLanguage };

// The result is used as a sort key, so the order of the enumerators matters. Take locale 0x0C07,
// primary 7 and sub 3 in the Windows layout: a language of primary 7 that lists sub 3 gives
// `SameSub`, one whose own sub is 0 gives `AnySub`, one tied to another sub gives `OtherSub`, and
// any other primary gives `OtherLanguage`.
Fit FitOf(const TQoLanguage& language, int locale) {
    const int sub = QoGetSubFromLocale(locale);
    if (language.Primary != QoGetPrimaryFromLocale(locale)) {
        return Fit::OtherLanguage;
    }
    if (language.DefaultSub == sub || language.ListsSub(sub)) {
        return Fit::SameSub;
    }
    return language.GetSub() == 0 ? Fit::AnySub : Fit::OtherSub;
}

}  // namespace

std::shared_ptr<TQoLanguage> TQoDictionary::GetLanguage(int index) {
    if (index < 0 || index >= LanguageCount()) {
        throw ERangeError("Out of language range");
    }
    // The active language is handed out as the shared object that the dictionary itself holds, so
    // a change made through it is seen there too. Any other index gives a fresh record on each
    // call.
    if (index == m_active.Language) {
        return m_active.LanguageData;
    }
    auto language = std::make_shared<TQoLanguage>();
    LanguageData(index, *language);
    return language;
}

std::shared_ptr<TQoLocale> TQoDictionary::GetLocale(int index) {
    if (index < 0 || index >= LocaleCount()) {
        throw ERangeError("Out of locale range");
    }
    auto locale = std::make_shared<TQoLocale>();
    LocaleData(index, *locale);
    return locale;
}

std::vector<TQoLanguage> TQoDictionary::GetLanguages() {
    return ReadAll(*this, LanguageCount(), &TQoDictionary::LanguageData);
}

std::vector<TQoLocale> TQoDictionary::GetLocales() {
    return ReadAll(*this, LocaleCount(), &TQoDictionary::LocaleData);
}

int TQoDictionary::GetDefaultLanguage() {
    for (int index = 0, count = LanguageCount(); index < count; ++index) {
        // Not through `GetLanguage`: until the first `Open`, its language 0 is empty and would pass for the native one.
        TQoLanguage language;
        LanguageData(index, language);
        // Only index 0 can be the native language, and only with a primary of 0. It is passed
        // over, so the result is the first real language that passes the check, or -1 if there is
        // none.
        const bool native = index == 0 && language.Primary == 0;
        if (!native && PassesCheck(language)) {
            return index;
        }
    }
    return -1;
}

int TQoDictionary::LocaleToLanguage(int locale) {
    // Locale 0 stands for language 0 and is answered without reading any record.
    if (locale == 0) {
        return 0;
    }
    // The locale is resolved once, when the lambda is made, and not again for every language
    // compared.
    const auto fit = [resolved = ResolveLocale(locale)](const TQoLanguage& each) { return FitOf(each, resolved); };
    const std::vector<TQoLanguage> languages = GetLanguages();
    // `min_element` returns the first of equal minima, so among languages that suit equally well
    // the lowest index wins.
    const auto best = std::ranges::min_element(languages, {}, fit);
    // With no languages `best` is the end iterator and must not be dereferenced, hence the order
    // of the two tests. A best fit of `OtherLanguage` means that no language shares the primary.
    const bool found = best != languages.end() && fit(*best) != Fit::OtherLanguage;
    return found ? static_cast<int>(best - languages.begin()) : -1;
}

void TQoDictionary::GetPrimaryLanguages(TStrings& names, bool native) {
    // Several languages can share a primary, such as two variants of English. The first one read
    // supplies the name, and the primary is stored as the entry's object.
    std::vector<int> listed;
    for (const TQoLanguage& language : GetLanguages()) {
        if (!Contains(listed, language.Primary)) {
            listed.push_back(language.Primary);
            names.AddObject(native ? language.NativeName : language.EnglishName, language.Primary);
        }
    }
}

void TQoDictionary::GetSubLanguages(const TQoLanguage& language, TStrings& names, bool native) {
    const std::vector<TQoLocale> locales = GetAllLocales();
    // Without a sub, `value_or` compares the locale's sub with itself, so every locale of the
    // primary matches.
    const auto addLocales = [&](std::optional<int> sub) {
        for (const TQoLocale& locale : locales) {
            if (locale.Primary == language.Primary && locale.Sub == sub.value_or(locale.Sub)) {
                AddOnce(names, native ? locale.NativeCountryName : locale.EnglishCountryName, locale.GetLocale());
            }
        }
    };
    // A language that lists no subs gets all countries of its primary. Otherwise the names follow
    // the order of the language's own list, and `AddOnce` drops repeats.
    if (language.GetSubCount() == 0) {
        addLocales(std::nullopt);
    }
    for (int index = 0; index < language.GetSubCount(); ++index) {
        addLocales(language.GetSubId(index));
    }
}

bool TQoDictionary::GetSystemLocaleData(int id, TQoLocale& locale) {
    return ReadSystemLocale(id, locale);
}

std::vector<int> TQoDictionary::GetSystemLocaleIds() {
    return SystemLocaleIds();
}

std::vector<TQoLocale> TQoDictionary::GetSystemLocales() {
    std::vector<TQoLocale> locales;
    for (const int id : GetSystemLocaleIds()) {
        GetSystemLocaleData(id, locales.emplace_back());
    }
    return locales;
}

bool TQoDictionary::GetLocaleDataById(int id, TQoLocale& locale) {
    // The dictionary's own locales are searched first, so they override a system locale with the
    // same id, as they do in `GetAllLocales`.
    const std::vector<TQoLocale> custom = GetLocales();
    const auto found = std::ranges::find(custom, id, &TQoLocale::GetLocale);
    if (found == custom.end()) {
        return GetSystemLocaleData(id, locale);
    }
    locale.Assign(*found);
    return true;
}

std::vector<TQoLocale> TQoDictionary::GetAllLocales() {
    // System locales come first. A custom one with the same id overwrites the system record where
    // it stands, and the others are appended, so positions of system locales don't shift.
    std::vector<TQoLocale> locales = GetSystemLocales();
    for (TQoLocale& custom : GetLocales()) {
        const auto same = std::ranges::find(locales, custom.GetLocale(), &TQoLocale::GetLocale);
        if (same != locales.end()) {
            same->Assign(custom);
        } else {
            locales.push_back(std::move(custom));
        }
    }
    return locales;
}

std::vector<int> TQoDictionary::GetAllLocaleIds() {
    std::vector<int> ids = GetSystemLocaleIds();
    for (const TQoLocale& custom : GetLocales()) {
        // Follows the same order as `GetAllLocales`, system ids and then new custom ones, but
        // without reading the system records.
        if (!Contains(ids, custom.GetLocale())) {
            ids.push_back(custom.GetLocale());
        }
    }
    return ids;
}

bool TQoDictionary::IsLocaleSupported(int id) {
    return Contains(GetAllLocaleIds(), id);
}

}  // namespace lingotrove
