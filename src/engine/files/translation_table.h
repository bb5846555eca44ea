#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/row_index.h"
#include "engine/files/row_layout.h"

namespace lingotrove {

/// The rows of one language, sorted by their native texts or, when they have context columns, by their keys.
/// All their texts lie in one block, each translation behind its key, so that a lookup touches little memory.
class TranslationTable {
public:
    TranslationTable() = default;
    explicit TranslationTable(const TranslationRows& unsorted);

    int Count() const { return static_cast<int>(m_rows.size()); }
    TQoTranslation RowAt(int index) const;

    /// The translation in the row that a search by halving finds, or null. The part of a context that the rows have
    /// no column for is not compared, so that without context columns the context is ignored. A native text alone
    /// finds its row without form and component wherever it has one, since the rows of other places were written for
    /// those places only.
    const std::string_view* FindByNative(std::string_view native) const { return m_byNative.Find(native); }
    const std::string_view* FindInContext(std::string_view native, std::string_view form,
                                          std::string_view component) const;

private:
    struct Row {
        std::string_view Native() const { return key.substr(0, nativeSize); }

        std::string_view key;
        std::string_view translation;
        std::size_t nativeSize = 0;
        std::size_t formSize = 0;
    };

    bool HasContext() const { return !m_contextType.IsEmpty(); }
    void Pack(const std::vector<TQoTranslation>& rows);
    void Sort();
    RowIndex IndexByNative() const;

    /// Behind a pointer, so that the rows and the indexes still find the texts when the table has been moved.
    std::unique_ptr<std::string> m_texts;
    std::vector<Row> m_rows;
    TQoContextType m_contextType;
    RowIndex m_byNative;
    RowIndex m_byKey;  ///< empty without context columns
};

}  // namespace lingotrove
