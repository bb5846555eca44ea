#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_dictionary.h"
#include "engine/files/text_tables.h"

namespace lingotrove {

/// A dictionary of three TAB-separated tables; `FileName` is that of the translations. While it is being designed it
/// reads the files, whatever its storage.
class TQoTextDictionary : public TQoCustomFileDictionary {
public:
    std::string_view ClassName() const override { return "TQoTextDictionary"; }
    const PropertyTable& Properties() const override;

    /// Saving an embedded dictionary while it is designed stores what the files hold, and leaves it closed; at run
    /// time it stores the blocks that it was loaded with, and stays as it was.
    void DefineProperties(TFiler& filer) override;

    bool CanBeOpened() override;

    int LanguageCount() override;
    void LanguageData(int index, TQoLanguage& language) override;
    std::vector<TQoLanguage> GetLanguages() override;

    int LocaleCount() override;
    void LocaleData(int index, TQoLocale& locale) override;
    std::vector<TQoLocale> GetLocales() override;

    std::string LanguageFileName;
    std::string LocaleFileName;  ///< empty for no custom locales
    bool Convert = true;         ///< decode the escapes of the translation table

protected:
    TranslationRows LoadTranslations() override;

private:
    /// The storage that is read at this moment.
    TQoStorage Source() const;

    TextTable Table(const std::string& fileName, const char* resource) const;
    TextTable LanguageTable() const;
    std::optional<TextTable> LocaleTable() const;

    /// With file storage, raises unless a table's file is there.
    void CheckFile(const std::string& fileName, const std::string& table) const;

    void WriteBlocks(TFiler& filer);

    /// Whether a file can be embedded. The user is told why a named one cannot.
    static bool QoCheckStoredFile(const std::string& name);
};

/// The class that the file dictionary control hosts.
class TQoFileDictionary : public TQoTextDictionary {
public:
    std::string_view ClassName() const override { return "TQoFileDictionary"; }
};

}  // namespace lingotrove
