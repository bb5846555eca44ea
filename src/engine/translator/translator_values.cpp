/*
 * Looks up translations for single values and for lists of strings, and keeps the table that
 * remembers which native text stands behind each value. A value goes from the table entry to the
 * lookup and back into the table with its translation. While the translator is pre-scanning, the
 * same path only collects texts for a batch query, and callers get no value to write. Lookups
 * answer from that batch first and then from the dictionary.
 */
#include <vector>

#include "engine/translator/call_out.h"
#include "engine/translator/translator.h"

namespace lingotrove {

std::string TQoTranslator::DoTranslateContextString(const ObjectIdentity& object, std::string_view componentName,
                                                    std::string_view propertyName, std::string_view value) {
    if (value.empty()) {
        return {};
    }
    const auto alive = KeepAlive();
    TQoTranslatorTableItem entry = m_table.EntryFor(object, componentName, propertyName, value);
    std::string translation;
    // The lookup uses the entry's native value, not the value passed in, which may itself be a
    // translation into the previous language.
    CallOut(*this, [&] { translation = FindTranslation(entry.NativeValue, entry.ComponentName); });
    // A handler may have destroyed the object during the lookup. The exception leaves before the
    // table records anything for it and keeps the caller from writing to it.
    if (object.IsDestroyed()) {
        throw EQoDestroyed();
    }
    m_table.Record(object, std::move(entry), translation);
    return translation;
}

std::string TQoTranslator::DoTranslateString(const ObjectIdentity& object, std::string_view propertyName,
                                             std::string_view value) {
    return DoTranslateContextString(object, {}, propertyName, value);
}

int TQoTranslator::AddTranslation(const ObjectIdentity& object, std::string_view componentName,
                                  std::string_view propertyName, std::string_view value) {
    const TQoTranslatorTableItem entry = m_table.EntryFor(object, componentName, propertyName, value);
    return m_translations.Add({entry.NativeValue, HostName(), componentName});
}

std::optional<std::string> TQoTranslator::CollectOrTranslate(const ObjectIdentity& object,
                                                             std::string_view componentName,
                                                             std::string_view propertyName, std::string_view value) {
    // An empty optional means that there is nothing to write, which is not the same as an empty
    // translation.
    if (m_state.Has(qotsPreScanning)) {
        AddTranslation(object, componentName, propertyName, value);
        return std::nullopt;
    }
    return DoTranslateContextString(object, componentName, propertyName, value);
}

void TQoTranslator::TranslateStrings(const ObjectIdentity& object, std::string_view componentName, TStrings& strings,
                                     std::string_view propertyName) {
    // The lookups come first, so that no handler runs while the list is in its update.
    const Weak list(&strings);
    std::vector<std::string> translations;
    const auto write = [&] {
        // Nothing is written after a pre-scan, which leaves the vector empty, or if a handler has
        // destroyed the list.
        if (list && !translations.empty()) {
            strings.Update([&] {
                // Both bounds are needed: a failed lookup leaves fewer translations than lines,
                // and a handler may have shortened the list. If the fourth of five lines throws,
                // the first three are written and the other two stay.
                for (int index = 0; index < std::ssize(translations) && index < strings.Count(); ++index) {
                    strings.Put(index, translations[index]);
                }
            });
        }
    };

    try {
        for (const std::string& line : strings.Lines()) {
            if (auto translation = CollectOrTranslate(object, componentName, propertyName, line)) {
                translations.push_back(std::move(*translation));
            }
        }
    } catch (...) {
        // The table already counts on the lines that were looked up showing their translations.
        write();
        throw;
    }
    write();
}

std::string TQoTranslator::GetNativePropertyValue(const ObjectIdentity& object, std::string_view propertyName) const {
    return m_table.NativeValue(object, propertyName, std::nullopt);
}

std::string TQoTranslator::GetNativePropertyValueEx(const ObjectIdentity& object, std::string_view propertyName,
                                                    std::string_view currentValue) const {
    return m_table.NativeValue(object, propertyName, currentValue);
}

std::string TQoTranslator::FindTranslation(const std::string& native, const std::string& componentName) {
    const std::string form = Dictionary() ? HostName() : std::string();
    TQoDictionary* dictionary = Dictionary();
    if (!dictionary) {
        return native;
    }
    // A row from the batch settles the matter: without a usable answer the native text is shown,
    // and the dictionary is not asked again. Only texts that have no row go to it one by one.
    if (const TQoTranslation* row = m_translations.Find(native, form, componentName)) {
        return row->Found && !row->Translation.empty() ? row->Translation : native;
    }
    return dictionary->TranslateContext(native, form, componentName);
}

}  // namespace lingotrove
