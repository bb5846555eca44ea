#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/dictionary/dictionary.h"

namespace lingotrove {

/// The base of dictionaries whose translations, languages and locales are three tables of a database.
class TQoCustomDatabaseDictionary : public TQoDictionary {
public:
    std::string_view ClassName() const override { return "TQoCustomDatabaseDictionary"; }
    const PropertyTable& Properties() const override;

    /// A table named while the dictionary is open takes effect at once and whole: the tables are read again as
    /// `Open` reads them, and a table that cannot be read is refused, leaving the dictionary as it was.
    const std::string& TableName() const { return m_tableName; }
    void SetTableName(std::string name) { SetTable(&TQoCustomDatabaseDictionary::m_tableName, std::move(name)); }
    const std::string& LanguageTableName() const { return m_languageTableName; }
    void SetLanguageTableName(std::string name) {
        SetTable(&TQoCustomDatabaseDictionary::m_languageTableName, std::move(name));
    }
    /// Empty when there are no custom locales.
    const std::string& LocaleTableName() const { return m_localeTableName; }
    void SetLocaleTableName(std::string name) {
        SetTable(&TQoCustomDatabaseDictionary::m_localeTableName, std::move(name));
    }

protected:
    /// Reads what the dictionary takes from its tables as a whole. It raises when a table cannot be read, and then has
    /// changed nothing.
    virtual void ReadTables() = 0;

    /// What a translation table has beyond one column for each language is context.
    static TQoContextType ContextTypeFromColumns(int columns, int languages);

    /// How many context columns follow the native text, and which column holds the active language.
    int ContextColumnCount() const;
    int GetTranslationColumn() const;

private:
    void SetTable(std::string TQoCustomDatabaseDictionary::*table, std::string name);

    std::string m_tableName;
    std::string m_languageTableName;
    std::string m_localeTableName;
};

}  // namespace lingotrove
