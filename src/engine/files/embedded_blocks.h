#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/files/row_layout.h"
#include "engine/locale/language.h"
#include "engine/locale/locale.h"

namespace lingotrove {

class TReader;
class TWriter;

/// Reads and writes the three blocks that a dictionary embeds in its stored properties; docs/formats.md describes them.
class TQoReader {
public:
    TQoReader() = delete;

    static std::vector<TQoLanguage> ReadLanguages(TReader& reader);
    static void WriteLanguages(TWriter& writer, std::span<const TQoLanguage> languages);

    static std::vector<TQoLocale> ReadLocales(TReader& reader);
    static void WriteLocales(TWriter& writer, std::span<const TQoLocale> locales);

    static TranslationRows ReadTranslations(TReader& reader, int language, int languageCount);

    /// Checks the block as it passes over it, and gives the number of its rows.
    static int SkipTranslations(TReader& reader, int languageCount);

    /// `nextRow` gives all fields of one row each time it is called.
    static void WriteTranslations(TWriter& writer, TQoContextType contextType, int count,
                                  const std::function<std::vector<std::string>()>& nextRow);
};

/// What a dictionary keeps of the blocks. The translations stay as they were stored, and are read for each language.
struct EmbeddedData {
    /// Copies the block at the reader's position. The languages must have been read.
    void CopyTranslationsBlock(TReader& reader);
    TranslationRows ReadTranslationsBlock(int language) const;
    void WriteTranslationsBlock(TWriter& writer) const;

    std::vector<TQoLanguage> Languages;
    std::vector<TQoLocale> Locales;
    std::string Translations;
    int TranslationCount = 0;
};

/// The `Copy` of each locale.
std::vector<TQoLocale> CloneLocales(std::vector<TQoLocale> locales);

}  // namespace lingotrove
