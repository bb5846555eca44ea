#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lingotrove {

/// Whether a text names a table and does no more in SQL: parts with a '.' between them, each a plain name or one
/// enclosed in the data source's identifier quote (`quote`, blank when it has none) or in brackets, a doubled closing
/// character inside standing for one. A plain name is letters, digits and '_', and beyond ASCII any character that
/// the system counts as a letter or digit; '$' and '@' may follow the first. Only a middle part may be empty, as in
/// "db..table". Enclosed names may hold blanks, but nothing holds a control character, ';', "--", "/*" or a brace.
///
/// A data source may read the text by the characters of the ANSI code page or byte by byte, and the second byte of a
/// double-byte character can be a ']' or a quote. So the text must name the same parts both ways.
bool IsTableName(std::string_view name, std::string_view quote);

/// Why a text is no table's name, as `IsTableName` judges it: a brace, text after the name, a double-byte character
/// whose second byte reads as another character, and the like. Empty for a table's name.
std::string TableNameFault(std::string_view name, std::string_view quote);

/// Whether a text is one plain name, as `IsTableName` reads a part.
bool IsPlainName(std::string_view name);

/// The text between `open` and `close`, with every `close` inside doubled.
std::string Enclosed(std::string_view name, std::string_view open, std::string_view close);

/// A row of a data source's catalogue of tables.
struct CatalogueEntry {
    std::string Catalogue;
    std::string Schema;
    std::string Name;
    std::string Type;
};

/// How a data source reads the names in a statement.
struct IdentifierRules {
    std::string Quote;  ///< SQL_IDENTIFIER_QUOTE_CHAR; empty when it has none
    int Case = 0;       ///< SQL_IDENTIFIER_CASE: what becomes of the letters of a name outside quotes
    /// SQL_KEYWORDS, its reserved words beyond those of ODBC with commas between; asked only where there is no quote.
    std::string Keywords{};
};

/// The tables of a catalogue (its entries of type "TABLE", in order), each as a statement writes it to open that
/// table and no other, and as `IsTableName` accepts it. Every part is enclosed in the data source's quote. Where it
/// has none, a plain name that begins with a letter or '_', holds no '$' or '@', is no reserved word and that folding
/// leaves alone stands bare, and any other part is bracketed. A table goes with its schema, and with its catalogue
/// too where a namesake has the same schema. A table that cannot be written so is left out.
std::vector<std::string> NameTables(std::span<const CatalogueEntry> catalogue, const IdentifierRules& rules);

}  // namespace lingotrove
