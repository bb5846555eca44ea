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

/// The keys of the rows, whose texts go into one block to save an allocation for each.
Keys ContextKeys(const std::vector<TQoTranslation>& rows, std::vector<char>& texts) {
    std::vector<std::size_t> ends;
    for (const TQoTranslation& row : rows) {
        const std::string key = row.GetKey();
        texts.insert(texts.end(), key.begin(), key.end());
        ends.push_back(texts.size());
    }
    texts.shrink_to_fit();

    Keys keys;
    for (std::size_t start = 0; const std::size_t end : ends) {
        keys.emplace_back(&texts[start], end - start);
        start = end;
    }
    return keys;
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
        Keys keys = ContextKeys(unsorted.Rows, m_keyTexts);
        order = SortedOrder(keys);
        m_byKey = RowIndex(Reordered(std::move(keys), order));
    }
    m_rows = Reordered(std::move(unsorted.Rows), order);
    m_byNative = RowIndex(NativeTexts(m_rows));
}

int TranslationTable::IndexOfContext(std::string_view native, std::string_view form, std::string_view component) const {
    return m_keyTexts.empty() ? IndexOfNative(native) : m_byKey.Find(TQoTranslation::MakeKey(native, form, component));
}

}  // namespace lingotrove
