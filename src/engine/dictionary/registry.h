#pragma once

#include <string_view>
#include <vector>

namespace lingotrove {

class TQoDictionary;

/// Every live dictionary, in the order of creation. The first is the default dictionary.
class TQoDictionaries {
public:
    int GetCount() const { return static_cast<int>(m_dictionaries.size()); }
    TQoDictionary& GetItem(int index) const;

    /// The first dictionary of exactly this name, or null.
    TQoDictionary* FindByName(std::string_view name) const;

    /// A dictionary without a name gets one that no other bears.
    void Add(TQoDictionary& dictionary);
    void Remove(const TQoDictionary& dictionary);

private:
    std::vector<TQoDictionary*> m_dictionaries;
};

TQoDictionaries& Dictionaries();

/// Null when there is no dictionary.
TQoDictionary* QoDefaultDictionary();
bool QoIsDefaultDictionaryOpen();

}  // namespace lingotrove
