#pragma once

#include <string>

#include "engine/locale/language.h"
#include "engine/locale/locale.h"

namespace lingotrove {

/// The current row of a table in a database, whoever holds it. Its readers go from left to right, read no column
/// twice, and ask for the columns that a table cannot do without even when the row is too short for them.
class TableRow {
public:
    virtual ~TableRow() = default;

    virtual int ColumnCount() = 0;

    /// NULL reads as the empty text or 0.
    virtual std::string Text(int column) = 0;
    virtual int Integer(int column) = 0;
};

/// The widths of tables that leave nothing out, but for a locale's character set.
inline constexpr int kLanguageColumns = 13;
inline constexpr int kLocaleColumns = 71;

/// These fill an empty record and complete it by its `Init`. A language needs 5 columns and a locale 65.
void ReadLanguageRow(TableRow& row, TQoLanguage& language);
void ReadLocaleRow(TableRow& row, TQoLocale& locale);

}  // namespace lingotrove
