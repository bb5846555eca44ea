#include "controls/dictionaries/db_control.h"

#include "activex/automation/members.h"
#include "engine/dictionary/user_dictionary.h"

namespace lingotrove {
namespace {

/// A record that cannot be reached stays empty, which the engine reports as incomplete data.
template <typename Record>
void ReadRecord(const Recordset& recordset, std::string_view property, int index, Record& record,
                void (*readRow)(TableRow&, Record&)) {
    if (!recordset.Object()) {
        throw Exception("Undefined QoDBDictionary." + std::string(property));
    }
    if (std::optional<RecordFields> fields = recordset.MoveToRecord(index)) {
        readRow(*fields, record);
    }
}

/// After a get or put of any of the three, the next lookup asks anew how the translations are searched.
auto RecordsetProperty(DISPID id, Recordset DictionaryRecordsets::*which) {
    const auto access = [which](DictionaryRecordsets& recordsets) -> Recordset& {
        recordsets.Translations.ForgetKind();
        return recordsets.*which;
    };
    return Property(
        id, [access](DictionaryRecordsets& recordsets) { return Variant::Object(access(recordsets).Object().Get()); },
        [access](DictionaryRecordsets& recordsets, const Variant& value) {
            access(recordsets).SetObject(ObjectPropertyValue(value));
        });
}

}  // namespace

void TQoDBDictionaryOCX::CreateComponent() {
    using Engine = TQoUserDictionary;
    DictionaryRecordsets& sets = Recordsets();
    Engine& engine = MakeDictionary<Engine>();
    engine.OnLanguageCount = [&sets](Engine&) { return sets.Languages.GetRecordCount(); };
    engine.OnLocaleCount = [&sets](Engine&) { return sets.Locales.GetRecordCount(); };
    engine.OnLanguageData = [&sets](Engine&, int index, TQoLanguage& language) {
        ReadRecord(sets.Languages, "LanguageRecordSet", index, language, &ReadLanguageRow);
    };
    engine.OnLocaleData = [&sets](Engine&, int index, TQoLocale& locale) {
        ReadRecord(sets.Locales, "LocaleRecordSet", index, locale, &ReadLocaleRow);
    };
    engine.OnTranslate = [&sets](Engine& sender, std::string_view native, std::string& translation) {
        std::optional<RecordFields> fields = sets.Translations.Find(native);
        if (fields) {
            translation = fields->Text(sender.ActiveLanguage());
        }
        return fields.has_value();
    };
}

const MemberTable& TQoDBDictionaryDispatch::Members() const {
    static const MemberTable table = TQoDictionaryDispatch::Members().With<TQoDBDictionaryDispatch>({
        RecordsetProperty(108, &DictionaryRecordsets::Translations),
        RecordsetProperty(109, &DictionaryRecordsets::Languages),
        RecordsetProperty(110, &DictionaryRecordsets::Locales),
    });
    return table;
}

}  // namespace lingotrove
