/*
 * Answers questions about languages, locales and translations either from the blocks held in
 * memory or from an LXD file or resource that is opened for the one call. Source() chooses again
 * at each call, so during design the answers can change as soon as the file appears or disappears.
 * DefineProperties decides what goes into the stored properties, and the inherited DefineBlocks
 * connects the readers and writers for it.
 */
#include "engine/files/binary_dictionary.h"

#include <memory>

#include "engine/files/lxd_file.h"
#include "engine/text/line_reader.h"
#include "platform/base/files.h"
#include "platform/base/lists.h"
#include "platform/components/filer.h"

namespace lingotrove {
namespace {

constexpr const char* kResourceName = "LxDictionary";

}  // namespace

void TQoBinaryDictionary::DefineProperties(TFiler& filer) {
    if (Storage != qosEmbedded) {
        return;
    }
    // Every load, and a save at run time, goes through the held blocks; a save during design takes
    // the data fresh from the file.
    if (!filer.IsWriting() || !IsDesigning()) {
        DefineHeldBlocks(filer);
    } else if (FileExists(FileName)) {
        WriteBlocks(filer);
    } else if (!FileName.empty()) {
        ReportMissingFile(FileName, "dictionary");
    }
}

int TQoBinaryDictionary::LanguageCount() {
    return IsStored() ? std::ssize(Embedded().Languages) : OpenFile().GetLanguageCount();
}

void TQoBinaryDictionary::LanguageData(int index, TQoLanguage& language) {
    language.Assign(IsStored() ? ItemAt(Embedded().Languages, index) : OpenFile().GetLanguage(index));
}

std::vector<TQoLanguage> TQoBinaryDictionary::GetLanguages() {
    return IsStored() ? Embedded().Languages : OpenFile().GetLanguages();
}

int TQoBinaryDictionary::LocaleCount() {
    return IsStored() ? std::ssize(Embedded().Locales) : OpenFile().GetLocaleCount();
}

void TQoBinaryDictionary::LocaleData(int index, TQoLocale& locale) {
    // The vector's index operator checks nothing, so a stored index is tested here, while
    // GetLocale tests its own.
    if (IsStored() && (index < 0 || index >= LocaleCount())) {
        throw EQoLingo("No dictionary data! Set the FileName property.");
    }
    locale.Assign(IsStored() ? Embedded().Locales[index] : OpenFile().GetLocale(index));
}

std::vector<TQoLocale> TQoBinaryDictionary::GetLocales() {
    return CloneLocales(IsStored() ? Embedded().Locales : OpenFile().GetLocales());
}

int TQoBinaryDictionary::TranslationCount() {
    return IsStored() ? Embedded().TranslationCount : OpenFile().GetTranslationCount();
}

TranslationRows TQoBinaryDictionary::LoadTranslations() {
    return IsStored() ? Embedded().ReadTranslationsBlock(ActiveLanguage())
                      : OpenFile().GetTranslations(ActiveLanguage(), ActiveLanguageData()->CodePage);
}

TQoStorage TQoBinaryDictionary::Source() const {
    return IsDesigning() && FileExists(FileName) ? qosFile : Storage;
}

TQoLXDFile TQoBinaryDictionary::OpenFile() {
    if (FileName.empty()) {
        throw Exception("No FileName property set");
    }
    TQoLXDFile file = Source() == qosFile
                          ? TQoLXDFile(std::make_unique<TFileStream>(FileName, FileMode::ReadShared))
                          : TQoLXDFile(std::make_unique<TResourceStream>(kResourceName, kDictionaryResourceType));
    ContextType = file.GetContextType();
    return file;
}

// A Unicode file is reported and nothing is defined, so none of its blocks is stored. The three
// writers refer to the local file object and must be run before this method returns.
void TQoBinaryDictionary::WriteBlocks(TFiler& filer) {
    TQoLXDFile file = TQoLXDFile::Open(FileName);
    if (!file.IsAnsi()) {
        ReportUnicodeFile("LXD file", FileName, "dictionary");
        return;
    }

    const auto languages = [&](TWriter& writer) { TQoReader::WriteLanguages(writer, file.GetLanguages()); };
    const auto translations = [&](TWriter& writer) {
        // The language writer leaves the file standing after the languages, and ReadTranslationRow
        // only reads on from the current position.
        file.SeekTranslations();
        TQoReader::WriteTranslations(writer, file.GetContextType(), file.GetTranslationCount(),
                                     [&] { return file.ReadTranslationRow(); });
    };
    const auto locales = [&](TWriter& writer) { TQoReader::WriteLocales(writer, file.GetLocales()); };
    DefineBlocks(filer, languages, translations, locales);
}

}  // namespace lingotrove
