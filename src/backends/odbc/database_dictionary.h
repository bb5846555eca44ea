#pragma once

#include <string>
#include <string_view>

#include "engine/dictionary/dictionary.h"

namespace lingotrove {

/// The base of dictionaries whose translations, languages and locales are three tables of a database.
class TQoCustomDatabaseDictionary : public TQoDictionary {
public:
    std::string_view ClassName() const override { return "TQoCustomDatabaseDictionary"; }
    const PropertyTable& Properties() const override;

    std::string TableName;
    std::string LanguageTableName;
    std::string LocaleTableName;  ///< empty when there are no custom locales

protected:
    /// What a translation table has beyond one column for each language is context.
    static TQoContextType ContextTypeFromColumns(int columns, int languages);

    /// How many context columns follow the native text, and which column holds the active language.
    int ContextColumnCount() const;
    int GetTranslationColumn() const;
};

}  // namespace lingotrove
