#include "engine/files/translation_table.h"

#include <algorithm>
#include <utility>

namespace lingotrove {
namespace {

using Keys = std::vector<std::string_view>;

Keys NativeTexts(const std::vector<TQoTranslation>& rows) {
    Keys texts(rows.size());
    std::ranges::transform(rows, texts.begin(), &TQoTranslation::Native);
    return texts;
}

template <typename Item>
std::vector<Item> Reordered(std::vector<Item> items, const std::vector<int>& order) {
    std::vector<Item> result;
    result.reserve(items.size());
    for (const int position : order) {
        result.push_back(std::move(items[position]));
    }
    return result;
}

}  // namespace

TranslationTable::TranslationTable(TranslationRows unsorted) {
    std::vector<int> order;
    if (unsorted.ContextType.IsEmpty()) {
        order = SortedOrder(NativeTexts(unsorted.Rows));
    } else {
        m_keys.resize(unsorted.Rows.size());
        std::ranges::transform(unsorted.Rows, m_keys.begin(), &TQoTranslation::GetKey);
        Keys keys(m_keys.begin(), m_keys.end());
        order = SortedOrder(keys);
        m_byKey = RowIndex(Reordered(std::move(keys), order));
    }
    m_rows = Reordered(std::move(unsorted.Rows), order);
    m_byNative = RowIndex(NativeTexts(m_rows));
}

int TranslationTable::IndexOfContext(std::string_view native, std::string_view form, std::string_view component) const {
    return m_keys.empty() ? IndexOfNative(native) : m_byKey.Find(TQoTranslation::MakeKey(native, form, component));
}

}  // namespace lingotrove
