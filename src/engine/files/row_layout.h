#pragma once

#include <algorithm>
#include <vector>

#include "engine/dictionary/translation.h"

namespace lingotrove {

/// The rows of one language, as a format holds them.
struct TranslationRows {
    TQoContextType ContextType;
    std::vector<TQoTranslation> Rows;
};

/// The fields of a row in every format: the native text, the context columns, then the text of each further language.
struct RowLayout {
    int FieldCount() const {
        return std::max(LanguageCount, 1) + ContextType.Has(qoctForm) + ContextType.Has(qoctComponent);
    }

    /// Consumes a whole row and keeps the text of one language. `read` gives the next field, and is told whether that
    /// is a translation; `skip` passes over one.
    TQoTranslation ReadRow(int language, auto&& read, auto&& skip) const {
        TQoTranslation row;
        row.Native = read(false);
        if (ContextType.Has(qoctForm)) {
            row.Form = read(false);
        }
        if (ContextType.Has(qoctComponent)) {
            row.Component = read(false);
        }
        if (language == 0) {
            row.Translation = row.Native;
        }
        for (int column = 1; column < LanguageCount; ++column) {
            if (column == language) {
                row.Translation = read(true);
            } else {
                skip();
            }
        }
        return row;
    }

    TQoContextType ContextType;
    int LanguageCount = 0;
};

}  // namespace lingotrove
