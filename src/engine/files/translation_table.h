#pragma once

#include <string_view>
#include <vector>

#include "engine/files/row_index.h"
#include "engine/files/row_layout.h"

namespace lingotrove {

/// The rows of one language, sorted by their native texts or, when they have context columns, by their keys.
class TranslationTable {
public:
    TranslationTable() = default;
    explicit TranslationTable(TranslationRows unsorted);
    TranslationTable(TranslationTable&&) = default;
    TranslationTable& operator=(TranslationTable&&) = default;

    const std::vector<TQoTranslation>& Rows() const { return m_rows; }

    /// The row that a search by halving finds, or -1. Without context columns the context is ignored.
    int IndexOfNative(std::string_view native) const { return m_byNative.Find(native); }
    int IndexOfContext(std::string_view native, std::string_view form, std::string_view component) const;

private:
    // The indexes look into the two vectors, whose items stay where they are when the table is moved.
    std::vector<TQoTranslation> m_rows;
    std::vector<char> m_keyTexts;  ///< back to back; none without context columns
    RowIndex m_byNative;
    RowIndex m_byKey;
};

}  // namespace lingotrove
