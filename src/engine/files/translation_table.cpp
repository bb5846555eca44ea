#include "engine/files/translation_table.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/base/lists.h"

namespace lingotrove {
namespace {

std::vector<std::string_view> TextsOf(const auto& rows, auto text) {
    std::vector<std::string_view> texts(rows.size());
    std::ranges::transform(rows, texts.begin(), std::identity(), text);
    return texts;
}

RowIndex IndexOf(const auto& rows, auto key) {
    std::vector<RowIndex::Entry> entries;
    entries.reserve(rows.size());
    for (const auto& row : rows) {
        entries.push_back({std::invoke(key, row), row.translation});
    }
    return RowIndex(entries);
}

}  // namespace

TranslationTable::TranslationTable(const TranslationRows& unsorted) : m_contextType(unsorted.ContextType) {
    Pack(unsorted.Rows);
    Sort();
    if (HasContext()) {
        m_byKey = IndexOf(m_rows, &Row::key);
    }
    m_byNative = IndexByNative();
}

TQoTranslation TranslationTable::RowAt(int index) const {
    const Row& row = ItemAt(m_rows, index);
    const std::string_view context = row.key.substr(row.nativeSize + sizeof TQoTranslation::kKeySeparator);
    TQoTranslation item(row.Native(), context.substr(0, row.formSize), context.substr(row.formSize));
    item.Translation = row.translation;
    return item;
}

const std::string_view* TranslationTable::FindInContext(std::string_view native, std::string_view form,
                                                        std::string_view component) const {
    if (!HasContext()) {
        return FindByNative(native);
    }
    const auto column = [&](TQoContextColumn name, std::string_view text) {
        return m_contextType.Has(name) ? text : std::string_view();
    };
    return m_byKey.Find(TQoTranslation::MakeKey(native, column(qoctForm, form), column(qoctComponent, component)));
}

RowIndex TranslationTable::IndexByNative() const {
    std::vector<RowIndex::Entry> entries;
    entries.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        // The key of a row without context is its native text and the separator alone.
        const std::string_view* const plain =
            HasContext() ? m_byKey.Find(row.key.substr(0, row.nativeSize + sizeof TQoTranslation::kKeySeparator))
                         : nullptr;
        entries.push_back({row.Native(), plain ? *plain : row.translation});
    }
    return RowIndex(entries);
}

void TranslationTable::Pack(const std::vector<TQoTranslation>& rows) {
    // With room for all of them, no text moves once a row looks at it.
    std::size_t size = 0;
    for (const TQoTranslation& row : rows) {
        size += row.KeySize() + row.Translation.size();
    }
    m_texts = std::make_unique<std::string>();
    m_texts->reserve(size);
    m_rows.reserve(rows.size());

    for (const TQoTranslation& row : rows) {
        const std::size_t start = m_texts->size();
        TQoTranslation::AppendKey(*m_texts, row.Native, row.Form, row.Component);
        const std::string_view texts = std::string_view(m_texts->append(row.Translation)).substr(start);
        m_rows.push_back(
            {texts.substr(0, row.KeySize()), texts.substr(row.KeySize()), row.Native.size(), row.Form.size()});
    }
}

void TranslationTable::Sort() {
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const int position : SortedOrder(HasContext() ? TextsOf(m_rows, &Row::key) : TextsOf(m_rows, &Row::Native))) {
        sorted.push_back(m_rows[position]);
    }
    m_rows = std::move(sorted);
}

}  // namespace lingotrove
