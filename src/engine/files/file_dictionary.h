#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/dictionary/dictionary.h"
#include "engine/files/embedded_blocks.h"
#include "engine/files/translation_table.h"

namespace lingotrove {

enum TQoStorage : std::uint8_t {
    qosFile,
    qosEmbedded,  ///< in the component's stored properties
    qosResource,  ///< in the resources of this module
};

constexpr auto MemberNames(TQoStorage) {
    return std::array{"qosFile", "qosEmbedded", "qosResource"};
}

/// The base of the text and the binary dictionary. It holds the rows of the active language, and reads them anew on
/// every change of language.
class TQoCustomFileDictionary : public TQoDictionary {
public:
    std::string_view ClassName() const override { return "TQoCustomFileDictionary"; }
    const PropertyTable& Properties() const override;

    bool CanBeOpened() override;

    int TranslationCount() override { return m_table.Count(); }
    TQoTranslation GetTranslationItem(int index) const { return m_table.RowAt(index); }

    bool GetTranslation(std::string_view native, std::string& translation) override;
    bool GetContextTranslation(std::string_view native, std::string_view form, std::string_view component,
                               std::string& translation) override;

    std::string FileName;
    TQoStorage Storage = qosFile;

protected:
    /// Writes one of the embedded blocks; a block without one is not stored.
    using BlockWriter = std::function<void(TWriter&)>;

    /// Reads the rows of the active language.
    virtual TranslationRows LoadTranslations() = 0;

    void Reload(bool languageChanged, bool localeChanged) override;
    void Loading() override;
    void Loaded() override;

    /// The blocks of the last load that succeeded.
    const EmbeddedData& Embedded() const { return m_embedded; }
    void DefineBlocks(TFiler& filer, const BlockWriter& languages, const BlockWriter& translations,
                      const BlockWriter& locales);
    /// Defines the blocks so that a load reads them and a save writes those of the last load again. A program that
    /// runs has no other source: its tables were embedded when it was designed.
    void DefineHeldBlocks(TFiler& filer);

    /// These tell the user why a file cannot be embedded. `data` names what is left out.
    static void ReportMissingFile(const std::string& name, const std::string& data);
    static void ReportUnicodeFile(const std::string& kind, const std::string& name, const std::string& data);

private:
    TranslationTable m_table;
    EmbeddedData m_embedded;
    EmbeddedData m_loading;  ///< the blocks that have been read while the component loads
};

}  // namespace lingotrove
