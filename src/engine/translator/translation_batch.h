#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/dictionary/translation.h"

namespace lingotrove {

/// The native texts that a prescan collects, and then the answers that the dictionary gave for all of them at once.
class TranslationBatch {
public:
    /// Gives the index of the new row. Equal rows may occur.
    int Add(TQoTranslation row);

    /// Hands over the collected rows in the ordinal order of their keys.
    std::vector<TQoTranslation> TakeSorted();

    void SetAnswers(std::vector<TQoTranslation> rows);

    /// The row that was answered for a text in its context, or null.
    const TQoTranslation* Find(std::string_view native, std::string_view form, std::string_view component) const;

    void Clear() { *this = {}; }

private:
    std::vector<TQoTranslation> m_collected;
    std::unordered_map<std::string, TQoTranslation> m_answers;
};

}  // namespace lingotrove
