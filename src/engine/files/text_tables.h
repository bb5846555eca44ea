#pragma once

#include <string>
#include <vector>

#include "engine/files/row_layout.h"
#include "engine/locale/language.h"
#include "engine/locale/locale.h"

namespace lingotrove {

class TWriter;

/// Where one table of a text dictionary is. Each routine below opens it, reads it as 8-bit or UTF-16 text as its first
/// bytes say, and closes it again.
struct TextTable {
    std::string Name;
    bool IsResource = false;
};

int QoCountLines(const TextTable& table);

/// An index outside the table fails like an empty line.
void QoReadLanguageAt(const TextTable& table, int index, TQoLanguage& language);
void QoReadLocaleAt(const TextTable& table, int index, TQoLocale& locale);

std::vector<TQoLanguage> QoReadLanguageList(const TextTable& table);
std::vector<TQoLocale> QoReadLocaleList(const TextTable& table);

/// Which texts of a translation table are wanted, and how.
struct ColumnRequest {
    int LanguageCount = 0;
    int Language = 0;
    int CodePage = 0;  ///< that of the language
    bool ConvertEscapes = true;
};

TranslationRows QoReadTranslationRows(const TextTable& table, const ColumnRequest& request);

/// Writes a translation table, with its escapes as they stand, as an embedded block.
void EmbedTranslationTable(const TextTable& table, int languageCount, TWriter& writer);

}  // namespace lingotrove
