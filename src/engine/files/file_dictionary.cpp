/*
 * Keeps two sets of data for a dictionary: a lookup table with the rows of the active language,
 * and the embedded blocks from the stored properties. A load collects its blocks in m_loading, and
 * Loaded moves them into m_embedded. Reload fills the table through LoadTranslations, which the
 * derived class supplies, and the two lookups read nothing but that table.
 */
#include "engine/files/file_dictionary.h"

#include <utility>

#include "platform/base/files.h"
#include "platform/components/filer.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

// The parts join to, for example, "Can not find the file name app.lxd. No dictionary data was
// stored!", so a reason must come without its full stop.
void ReportNotStored(const char* caption, const std::string& reason, const std::string& data) {
    ::MessageBoxA(nullptr, (reason + ". No " + data + " data was stored!").c_str(), caption, MB_OK);
}

bool Answer(const std::string_view* found, std::string& translation) {
    if (found) {
        translation = *found;
    }
    return found != nullptr;
}

}  // namespace

const PropertyTable& TQoCustomFileDictionary::Properties() const {
    static const PropertyTable table = TQoDictionary::Properties().With({
        Published("FileName", &TQoCustomFileDictionary::FileName),
        Published("Storage", &TQoCustomFileDictionary::Storage).Default(qosFile),
    });
    return table;
}

// Only file storage is checked here; for the other two the answer is yes, whatever they hold.
bool TQoCustomFileDictionary::CanBeOpened() {
    return Storage != qosFile || FileExists(FileName);
}

bool TQoCustomFileDictionary::GetTranslation(std::string_view native, std::string& translation) {
    return Answer(m_table.FindByNative(native), translation);
}

bool TQoCustomFileDictionary::GetContextTranslation(std::string_view native, std::string_view form,
                                                    std::string_view component, std::string& translation) {
    return Answer(m_table.FindInContext(native, form, component), translation);
}

void TQoCustomFileDictionary::Reload(bool languageChanged, bool /*localeChanged*/) {
    // The rows of the language before go on answering until all of the new ones are read.
    if (languageChanged) {
        const TranslationRows rows = LoadTranslations();
        // Reading the rows and building the table come first because both can fail; only then do
        // ContextType and the table change.
        TranslationTable table(rows);
        ContextType = rows.ContextType;
        m_table = std::move(table);
    }
}

void TQoCustomFileDictionary::Loading() {
    TQoDictionary::Loading();
    // Blocks left by a load that broke off would otherwise mix with those of this one.
    m_loading = {};
}

void TQoCustomFileDictionary::Loaded() {
    // The new blocks are in place before the base class runs, so anything it asks of Embedded()
    // finds them.
    m_embedded = std::exchange(m_loading, {});
    TQoDictionary::Loaded();
}

void TQoCustomFileDictionary::DefineBlocks(TFiler& filer, const BlockWriter& languages, const BlockWriter& translations,
                                           const BlockWriter& locales) {
    const auto readLanguages = [this](TReader& reader) { m_loading.Languages = TQoReader::ReadLanguages(reader); };
    const auto readTranslations = [this](TReader& reader) { m_loading.CopyTranslationsBlock(reader); };
    const auto readLocales = [this](TReader& reader) { m_loading.Locales = TQoReader::ReadLocales(reader); };

    // The languages come first because CopyTranslationsBlock needs their number to know how many
    // fields a row has.
    filer.DefineProperty("Languages", readLanguages, languages, true);
    filer.DefineProperty("Translations", readTranslations, translations, true);
    filer.DefineProperty("Locales", readLocales, locales, true);
}

void TQoCustomFileDictionary::DefineHeldBlocks(TFiler& filer) {
    // An empty block keeps an empty writer, yet its reader is still passed on, so a load can fill
    // it.
    BlockWriter languages;
    BlockWriter translations;
    BlockWriter locales;
    if (!m_embedded.Languages.empty()) {
        languages = [this](TWriter& writer) { TQoReader::WriteLanguages(writer, m_embedded.Languages); };
    }
    if (!m_embedded.Translations.empty()) {
        translations = [this](TWriter& writer) { m_embedded.WriteTranslationsBlock(writer); };
    }
    if (!m_embedded.Locales.empty()) {
        locales = [this](TWriter& writer) { TQoReader::WriteLocales(writer, m_embedded.Locales); };
    }
    DefineBlocks(filer, languages, translations, locales);
}

void TQoCustomFileDictionary::ReportMissingFile(const std::string& name, const std::string& data) {
    ReportNotStored("File not found", "Can not find the file name " + name, data);
}

void TQoCustomFileDictionary::ReportUnicodeFile(const std::string& kind, const std::string& name,
                                                const std::string& data) {
    ReportNotStored("Unicode not supported", "Can not use a Unicode " + kind + " " + name, data);
}

}  // namespace lingotrove
