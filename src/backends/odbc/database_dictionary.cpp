#include "backends/odbc/database_dictionary.h"

#include "platform/components/properties.h"

namespace lingotrove {

const PropertyTable& TQoCustomDatabaseDictionary::Properties() const {
    static const PropertyTable table = TQoDictionary::Properties().With({
        Published("TableName", &TQoCustomDatabaseDictionary::TableName),
        Published("LanguageTableName", &TQoCustomDatabaseDictionary::LanguageTableName),
        Published("LocaleTableName", &TQoCustomDatabaseDictionary::LocaleTableName),
    });
    return table;
}

TQoContextType TQoCustomDatabaseDictionary::ContextTypeFromColumns(int columns, int languages) {
    TQoContextType type;
    type.Assign(qoctForm, columns > languages);
    type.Assign(qoctComponent, columns > languages + 1);
    return type;
}

int TQoCustomDatabaseDictionary::ContextColumnCount() const {
    return ContextType.Has(qoctForm) + ContextType.Has(qoctComponent);
}

int TQoCustomDatabaseDictionary::GetTranslationColumn() const {
    return ActiveLanguage() <= 0 ? ActiveLanguage() : ActiveLanguage() + ContextColumnCount();
}

}  // namespace lingotrove
