#include "controls/dictionaries/file_controls.h"

#include "activex/automation/members.h"
#include "controls/type_library/identifiers.h"
#include "engine/files/binary_dictionary.h"
#include "engine/files/text_dictionary.h"

namespace lingotrove {

TQoFileDictionaryOCX::TQoFileDictionaryOCX(const TOleRegisterEntry& entry) : TQoDictionaryOCX(entry) {
    AddPropertyPage(kFileNameId, kTextFilePageId);
    AddPropertyPage(kLanguageFileNameId, kLanguageFilePageId);
    AddPropertyPage(kLocaleFileNameId, kLocaleFilePageId);
}

void TQoFileDictionaryOCX::CreateComponent() {
    MakeDictionary<TQoFileDictionary>();
}

TQoBinaryDictionaryOCX::TQoBinaryDictionaryOCX(const TOleRegisterEntry& entry) : TQoDictionaryOCX(entry) {
    AddPropertyPage(kFileNameId, kLxdFilePageId);
}

void TQoBinaryDictionaryOCX::CreateComponent() {
    MakeDictionary<TQoBinaryDictionary>();
}

const MemberTable& TQoCustomFileDictionaryDispatch::Members() const {
    static const MemberTable table = TQoDictionaryDispatch::Members().With<TQoCustomFileDictionaryDispatch>({
        Property(kFileNameId, &TQoCustomFileDictionary::FileName),
        Property(185, &TQoCustomFileDictionary::Storage),
    });
    return table;
}

TQoCustomFileDictionary& TQoCustomFileDictionaryDispatch::Subject() const {
    return Component<TQoCustomFileDictionary>();
}

const MemberTable& TQoFileDictionaryDispatch::Members() const {
    static const MemberTable table = TQoCustomFileDictionaryDispatch::Members().With<TQoFileDictionaryDispatch>({
        Property(kLanguageFileNameId, &TQoFileDictionary::LanguageFileName),
        Property(kLocaleFileNameId, &TQoFileDictionary::LocaleFileName),
    });
    return table;
}

TQoFileDictionary& TQoFileDictionaryDispatch::Subject() const {
    return Component<TQoFileDictionary>();
}

}  // namespace lingotrove
