#include "engine/translator/translation_batch.h"

#include <algorithm>
#include <utility>

namespace lingotrove {

int TranslationBatch::Add(TQoTranslation row) {
    m_collected.push_back(std::move(row));
    return static_cast<int>(m_collected.size()) - 1;
}

std::vector<TQoTranslation> TranslationBatch::TakeSorted() {
    std::vector<std::pair<std::string, std::size_t>> order;
    for (const TQoTranslation& row : m_collected) {
        order.emplace_back(row.GetKey(), order.size());
    }
    std::ranges::sort(order);

    std::vector<TQoTranslation> rows;
    rows.reserve(order.size());
    for (const auto& [key, index] : order) {
        rows.push_back(std::move(m_collected[index]));
    }
    m_collected.clear();
    return rows;
}

void TranslationBatch::SetAnswers(std::vector<TQoTranslation> rows) {
    m_answers.clear();
    for (TQoTranslation& row : rows) {
        std::string key = row.GetKey();
        m_answers.try_emplace(std::move(key), std::move(row));
    }
}

const TQoTranslation* TranslationBatch::Find(std::string_view native, std::string_view form,
                                             std::string_view component) const {
    const auto found = m_answers.find(TQoTranslation::MakeKey(native, form, component));
    return found == m_answers.end() ? nullptr : &found->second;
}

}  // namespace lingotrove
