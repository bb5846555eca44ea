#include "engine/files/text_dictionary.h"

#include <utility>

#include "engine/text/line_reader.h"
#include "engine/text/parser.h"
#include "platform/base/files.h"
#include "platform/base/lists.h"
#include "platform/base/module.h"
#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/components/filer.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

constexpr const char* kLanguageResource = "LxLanguage";
constexpr const char* kLocaleResource = "LxLocale";
constexpr const char* kTranslationResource = "LxTranslation";

void DecodeEscapes(std::vector<TQoTranslation>& rows) {
    for (TQoTranslation& row : rows) {
        for (std::string* field : {&row.Native, &row.Form, &row.Component, &row.Translation}) {
            *field = QoDecodeEscapes(std::move(*field));
        }
    }
}

}  // namespace

const PropertyTable& TQoTextDictionary::Properties() const {
    static const PropertyTable table = TQoCustomFileDictionary::Properties().With({
        Published("LanguageFileName", &TQoTextDictionary::LanguageFileName),
        Published("LocaleFileName", &TQoTextDictionary::LocaleFileName),
        Published("Convert", &TQoTextDictionary::Convert).Default(true),
    });
    return table;
}

void TQoTextDictionary::DefineProperties(TFiler& filer) {
    if (Storage != qosEmbedded) {
        return;
    }
    if (FileName.empty() != LanguageFileName.empty()) {
        throw Exception(FileName.empty() ? "No translation file assigned" : "No language file assigned");
    }
    if (filer.IsWriting() && IsDesigning()) {
        WriteBlocks(filer);
    } else {
        DefineHeldBlocks(filer);
    }
}

bool TQoTextDictionary::CanBeOpened() {
    return Storage != qosFile || FileExists(LanguageFileName);
}

int TQoTextDictionary::LanguageCount() {
    return Source() == qosEmbedded ? std::ssize(Embedded().Languages) : QoCountLines(LanguageTable());
}

void TQoTextDictionary::LanguageData(int index, TQoLanguage& language) {
    if (Source() == qosEmbedded) {
        language.Assign(ItemAt(Embedded().Languages, index));
    } else {
        QoReadLanguageAt(LanguageTable(), index, language);
    }
}

std::vector<TQoLanguage> TQoTextDictionary::GetLanguages() {
    CheckFile(LanguageFileName, "Language");
    return Source() == qosEmbedded ? Embedded().Languages : QoReadLanguageList(LanguageTable());
}

int TQoTextDictionary::LocaleCount() {
    if (Source() == qosEmbedded) {
        return std::ssize(Embedded().Locales);
    }
    const auto table = LocaleTable();
    return table ? QoCountLines(*table) : 0;
}

void TQoTextDictionary::LocaleData(int index, TQoLocale& locale) {
    if (Source() == qosEmbedded) {
        locale.Assign(ItemAt(Embedded().Locales, index));
    } else if (const auto table = LocaleTable()) {
        CheckFile(LocaleFileName, "Locale");
        QoReadLocaleAt(*table, index, locale);
    }
}

std::vector<TQoLocale> TQoTextDictionary::GetLocales() {
    if (Source() == qosEmbedded) {
        return CloneLocales(Embedded().Locales);
    }
    const auto table = LocaleTable();
    if (!table) {
        return {};
    }
    CheckFile(LocaleFileName, "Locale");
    return QoReadLocaleList(*table);
}

TranslationRows TQoTextDictionary::LoadTranslations() {
    if (Source() == qosEmbedded) {
        TranslationRows stored = Embedded().ReadTranslationsBlock(ActiveLanguage());
        if (Convert) {
            DecodeEscapes(stored.Rows);
        }
        return stored;
    }
    CheckFile(FileName, "Translation");
    return QoReadTranslationRows(Table(FileName, kTranslationResource),
                                 {LanguageCount(), ActiveLanguage(), ActiveLanguageData()->CodePage, Convert});
}

TQoStorage TQoTextDictionary::Source() const {
    return IsDesigning() ? qosFile : Storage;
}

TextTable TQoTextDictionary::Table(const std::string& fileName, const char* resource) const {
    return Source() == qosFile ? TextTable{fileName} : TextTable{resource, true};
}

TextTable TQoTextDictionary::LanguageTable() const {
    return Table(LanguageFileName, kLanguageResource);
}

std::optional<TextTable> TQoTextDictionary::LocaleTable() const {
    const TextTable table = Table(LocaleFileName, kLocaleResource);
    const bool named =
        table.IsResource ? FindModuleResource(table.Name, kDictionaryResourceType).has_value() : !table.Name.empty();
    return named ? std::optional(table) : std::nullopt;
}

void TQoTextDictionary::CheckFile(const std::string& fileName, const std::string& table) const {
    if (Source() == qosFile && !FileExists(fileName)) {
        throw EQoLingo(fileName.empty() ? "No " + LowerCase(table) + " file given"
                                        : table + " file \"" + fileName + "\" not found");
    }
}

void TQoTextDictionary::WriteBlocks(TFiler& filer) {
    const ScopeExit close([this] {
        if (IsOpen()) {
            Close();
        }
    });
    if (QoCheckStoredFile(LanguageFileName) && QoCheckStoredFile(FileName)) {
        Open();
    }

    BlockWriter languages;
    BlockWriter translations;
    BlockWriter locales;
    if (QoCheckStoredFile(LanguageFileName)) {
        languages = [this](TWriter& writer) { TQoReader::WriteLanguages(writer, GetLanguages()); };
    }
    // Rows that were stored without their languages could never be loaded again.
    if (QoCheckStoredFile(FileName) && languages) {
        translations = [this](TWriter& writer) { EmbedTranslationTable({FileName}, LanguageCount(), writer); };
    }
    if (QoCheckStoredFile(LocaleFileName)) {
        locales = [this](TWriter& writer) { TQoReader::WriteLocales(writer, GetLocales()); };
    }
    DefineBlocks(filer, languages, translations, locales);
}

bool TQoTextDictionary::QoCheckStoredFile(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    if (!FileExists(name)) {
        ReportMissingFile(name, "table");
        return false;
    }
    if (QoIsUnicodeFile(name)) {
        ReportUnicodeFile("file", name, "table");
        return false;
    }
    return true;
}

}  // namespace lingotrove
