/*
 * Keeps the process-wide list of dictionaries and finds one by position or name. The entry at
 * position 0 serves as the default, so removing it promotes the next. The list holds plain
 * pointers and owns nothing, so a dictionary must be removed before its memory goes.
 */
#include "engine/dictionary/registry.h"

#include <algorithm>
#include <string>

#include "engine/dictionary/dictionary.h"
#include "platform/base/lists.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

TQoDictionary& TQoDictionaries::GetItem(int index) const {
    return *ItemAt(m_dictionaries, index);
}

TQoDictionary* TQoDictionaries::FindByName(std::string_view name) const {
    const auto found = std::ranges::find(m_dictionaries, name, &TQoDictionary::DictionaryName);
    return found != m_dictionaries.end() ? *found : nullptr;
}

void TQoDictionaries::Add(TQoDictionary& dictionary) {
    // Numbering starts after the current count and climbs past taken names: with two dictionaries
    // listed, one of them "Dictionary3", the new one becomes "Dictionary4". A dictionary that
    // already has a name skips the loop.
    for (int number = GetCount() + 1; dictionary.DictionaryName.empty(); ++number) {
        if (const std::string name = "Dictionary" + std::to_string(number); !FindByName(name)) {
            dictionary.DictionaryName = name;
        }
    }
    m_dictionaries.push_back(&dictionary);
}

void TQoDictionaries::Remove(const TQoDictionary& dictionary) {
    std::erase(m_dictionaries, &dictionary);
}

TQoDictionaries& Dictionaries() {
    return ProcessWide<TQoDictionaries>::Get();
}

TQoDictionary* QoDefaultDictionary() {
    return Dictionaries().GetCount() > 0 ? &Dictionaries().GetItem(0) : nullptr;
}

bool QoIsDefaultDictionaryOpen() {
    const TQoDictionary* dictionary = QoDefaultDictionary();
    return dictionary && dictionary->IsOpen();
}

}  // namespace lingotrove
