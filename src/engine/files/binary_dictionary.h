#pragma once

#include <string_view>
#include <vector>

#include "engine/files/file_dictionary.h"

namespace lingotrove {

class TQoLXDFile;

/// A dictionary of one LXD file, which every operation opens and closes again. While it is being designed it reads the
/// file if that exists, whatever its storage.
class TQoBinaryDictionary : public TQoCustomFileDictionary {
public:
    std::string_view ClassName() const override { return "TQoBinaryDictionary"; }
    /// Saving an embedded dictionary stores what the file holds while it is designed, and at run time the blocks that
    /// it was loaded with.
    void DefineProperties(TFiler& filer) override;

    int LanguageCount() override;
    void LanguageData(int index, TQoLanguage& language) override;
    std::vector<TQoLanguage> GetLanguages() override;

    int LocaleCount() override;
    void LocaleData(int index, TQoLocale& locale) override;
    std::vector<TQoLocale> GetLocales() override;

    int TranslationCount() override;

protected:
    TranslationRows LoadTranslations() override;

private:
    /// The storage that is read at this moment.
    TQoStorage Source() const;
    bool IsStored() const { return Source() != qosFile && Source() != qosResource; }

    /// Opens the file or the resource, and takes `ContextType` from it.
    TQoLXDFile OpenFile();

    void WriteBlocks(TFiler& filer);
};

}  // namespace lingotrove
