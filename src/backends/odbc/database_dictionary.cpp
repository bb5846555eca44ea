/*
 * Covers the part of a table-based dictionary that needs no SQL of its own: it publishes the table
 * names and works out where context and translations lie among the columns. Renaming a table of an
 * open dictionary reads the tables again through the derived class, and the old name returns if
 * that raises.
 */
#include "backends/odbc/database_dictionary.h"

#include <utility>

#include "platform/components/properties.h"

namespace lingotrove {

const PropertyTable& TQoCustomDatabaseDictionary::Properties() const {
    using Self = TQoCustomDatabaseDictionary;
    static const PropertyTable table = TQoDictionary::Properties().With({
        Published("TableName", &Self::TableName, &Self::SetTableName),
        Published("LanguageTableName", &Self::LanguageTableName, &Self::SetLanguageTableName),
        Published("LocaleTableName", &Self::LocaleTableName, &Self::SetLocaleTableName),
    });
    return table;
}

TQoContextType TQoCustomDatabaseDictionary::ContextTypeFromColumns(int columns, int languages) {
    TQoContextType type;
    // With 3 languages, 3 columns mean no context, 4 mean a form, and 5 or more a form and a
    // component.
    type.Assign(qoctForm, columns > languages);
    type.Assign(qoctComponent, columns > languages + 1);
    return type;
}

int TQoCustomDatabaseDictionary::ContextColumnCount() const {
    return ContextType.Has(qoctForm) + ContextType.Has(qoctComponent);
}

int TQoCustomDatabaseDictionary::GetTranslationColumn() const {
    // Language 2 behind two context columns is in column 4.
    return ActiveLanguage() <= 0 ? ActiveLanguage() : ActiveLanguage() + ContextColumnCount();
}

void TQoCustomDatabaseDictionary::SetTable(std::string TQoCustomDatabaseDictionary::*table, std::string name) {
    std::string before = std::exchange(this->*table, std::move(name));
    if (!IsOpen()) {
        return;
    }
    try {
        ReadTables();
        // The locales are read only by a lookup of one, so a table of them that cannot be read is refused now.
        if (table == &TQoCustomDatabaseDictionary::m_localeTableName) {
            LocaleCount();
        }
    } catch (...) {
        this->*table = std::move(before);
        throw;
    }
}

}  // namespace lingotrove
