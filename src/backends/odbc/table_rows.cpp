/*
 * Fills a language or locale record from one database row, with columns taken strictly by
 * position. Both readers put a ColumnReader over the row, and its cursor only moves forward, so
 * the order of the calls is the table's layout. Init runs last, once the fields are set.
 */
#include "backends/odbc/table_rows.h"

#include "engine/locale/locale_fields.h"
#include "engine/text/code_pages.h"
#include "platform/base/locale_info.h"

namespace lingotrove {
namespace {

/// Reads the columns of a row one after the other, each as the type of the field that takes it.
class ColumnReader {
public:
    explicit ColumnReader(TableRow& row) : m_row(row), m_count(row.ColumnCount()) {}

    std::string Text() { return m_row.Text(m_next++); }
    int Integer() { return m_row.Integer(m_next++); }
    void Skip() { ++m_next; }
    bool Has(int columns) const { return m_next + columns <= m_count; }

    // The comma fold runs from left to right, so fields take their columns in the order written.
    void Read(auto&... fields) { (ReadField(fields), ...); }

    /// Reads columns that a table has all of or counts as lacking.
    void ReadOptional(auto&... fields) {
        if (Has(sizeof...(fields))) {
            Read(fields...);
        } else {
            // The cursor moves on past an incomplete group, so no later field takes its leftover.
            // In a locale row of 66 columns the Win16 names find one column instead of two: the
            // cursor goes from 65 to 67 and TimeMarkPosition counts as lacking.
            m_next += sizeof...(fields);
        }
    }

private:
    void ReadField(std::string& field) { field = Text(); }
    void ReadField(char& field) { field = SettingChar(Text()); }
    void ReadField(bool& field) { field = Integer() == 1; }

    template <typename Number>
    void ReadField(Number& field) {
        field = static_cast<Number>(Integer());
    }

    TableRow& m_row;
    int m_count;
    int m_next = 0;
};

}  // namespace

void ReadLanguageRow(TableRow& row, TQoLanguage& language) {
    ColumnReader columns(row);
    columns.Read(language.EnglishName, language.NativeName, language.Primary);
    language.SetAllSubs(columns.Text());
    columns.Read(language.DefaultSub);
    columns.ReadOptional(language.FontName);
    columns.ReadOptional(language.FontSize);
    if (columns.Has(1)) {
        language.SetOptions(columns.Integer());
    }
    columns.ReadOptional(language.Charset);
    // Nine columns come before this one. A shorter row falls back on the locale, asked for after
    // Primary and DefaultSub are read.
    language.SetCodePage(columns.Has(1) ? columns.Integer() : QoLangIdToCodePage(language.GetLocale()));
    columns.ReadOptional(language.ISOLanguage);
    if (columns.Has(1)) {
        language.SetISOAllCountries(columns.Text());
    }
    columns.ReadOptional(language.ISODefaultCountry);
    language.Init();
}

void ReadLocaleRow(TableRow& row, TQoLocale& locale) {
    ColumnReader columns(row);
    columns.Read(locale.Primary, locale.Sub);
    columns.Skip();
    columns.Read(locale.EnglishLanguageName, locale.NativeLanguageName, locale.EnglishCountryName,
                 locale.NativeCountryName, locale.CodePage);
    // Eight columns are used up by here; the visitor's order decides which field gets each of the
    // next.
    VisitLocaleColumns(locale, [&](auto& field) { columns.Read(field); });
    columns.ReadOptional(locale.Win16LanguageName, locale.Win16CountryName);
    columns.ReadOptional(locale.TimeMarkPosition);
    columns.ReadOptional(locale.ISOLanguage, locale.ISOCountry);
    columns.ReadOptional(locale.IsCustom);
    columns.ReadOptional(locale.Charset);
    locale.Init();
}

}  // namespace lingotrove
