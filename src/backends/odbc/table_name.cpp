#include "backends/odbc/table_name.h"

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <map>
#include <optional>
#include <variant>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// How a data source may read a text: by the characters of the ANSI code page, or byte by byte.
enum class Reading { Characters, Bytes };

/// Where one part of a name lies, and whether it is enclosed.
struct Part {
    std::size_t Begin;
    std::size_t End;
    bool IsEnclosed;

    bool operator==(const Part&) const = default;
};

using Parts = std::vector<Part>;

std::string_view CharacterAt(std::string_view text, std::size_t position, Reading reading) {
    return text.substr(position, reading == Reading::Bytes ? 1 : CharLength(text, position));
}

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// A character of a plain name; `first` tells whether it begins one.
bool IsNameCharacter(std::string_view character, bool first, Reading reading) {
    const char c = character.front();
    if (static_cast<unsigned char>(c) < 0x80) {
        return IsAsciiLetterOrDigit(c) || c == '_' || (!first && (c == '$' || c == '@'));
    }
    // A data source that reads bytes takes every byte beyond ASCII into a name; the reading by characters judges them.
    if (reading == Reading::Bytes) {
        return true;
    }
    // Some data sources take a blank of another script, such as a no-break space, for white space.
    const std::wstring wide = ToWide(character);
    WORD type = 0;
    return wide.size() == 1 && ::GetStringTypeW(CT_CTYPE1, wide.data(), 1, &type) && (type & (C1_ALPHA | C1_DIGIT));
}

/// Reads a name without quotes from `position`, and gives where it ends.
std::size_t ReadPlain(std::string_view name, std::size_t position, Reading reading) {
    const std::size_t start = position;
    while (position < name.size()) {
        const std::string_view character = CharacterAt(name, position, reading);
        if (!IsNameCharacter(character, position == start, reading)) {
            break;
        }
        position += character.size();
    }
    return position;
}

/// Where a reading of a text stops short of a table's name, and why.
struct Stop {
    enum class Kind { TextAfterName, Forbidden, Unclosed, MissingPart };

    Kind Why;
    std::size_t At;

    bool operator==(const Stop&) const = default;
};

/// Reads an enclosed name from the opening at `position` on to its end, or tells where and why it cannot.
std::optional<Stop> ReadEnclosed(std::string_view name, std::size_t& position, std::string_view open,
                                 std::string_view close, Reading reading) {
    // Not every data source reads brackets as quotes, nor every driver that splits a text into statements the quotes
    // as its data source does, so what would end a statement or begin a comment outside them is refused inside too.
    // Drivers rewrite an escape clause in braces before the data source sees the text, whatever encloses it.
    const std::size_t opening = position;
    std::string_view previous;
    for (position += open.size(); position < name.size();) {
        const std::string_view character = CharacterAt(name, position, reading);
        if (name.substr(position).starts_with(close)) {
            position += close.size();
            if (!name.substr(position).starts_with(close)) {
                return std::nullopt;
            }
            position += close.size();
            previous = close;
            continue;
        }
        const char c = character.front();
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F || c == ';' || c == '{' || c == '}') {
            return Stop{Stop::Kind::Forbidden, position};
        }
        if ((previous == "-" && c == '-') || (previous == "/" && c == '*')) {
            return Stop{Stop::Kind::Forbidden, position - previous.size()};
        }
        previous = character;
        position += character.size();
    }
    return Stop{Stop::Kind::Unclosed, opening};
}

/// The parts of a table's name as one reading sees them, or where and why it sees none.
std::variant<Parts, Stop> ReadParts(std::string_view name, std::string_view quote, Reading reading) {
    Parts parts;
    for (std::size_t position = 0;;) {
        const std::string_view rest = name.substr(position);
        std::size_t end = position;
        const bool quoted = !quote.empty() && rest.starts_with(quote);
        const bool bracketed = !quoted && rest.starts_with('[');
        if (quoted || bracketed) {
            if (const auto stop = ReadEnclosed(name, end, quoted ? quote : "[", quoted ? quote : "]", reading)) {
                return *stop;
            }
        } else {
            end = ReadPlain(name, position, reading);
            // An empty part is a qualifier left out between two others.
            if (end == position && (parts.empty() || end == name.size())) {
                return Stop{Stop::Kind::MissingPart, position};
            }
        }
        parts.push_back({position, end, quoted || bracketed});
        if (end == name.size()) {
            return parts;
        }
        if (name[end] != '.') {
            return Stop{Stop::Kind::TextAfterName, end};
        }
        position = end + 1;
    }
}

/// The parts of a table's name when both readings see the same ones.
std::optional<Parts> ReadAgreedParts(std::string_view name, std::string_view quote) {
    auto parts = ReadParts(name, quote, Reading::Characters);
    const Parts* const agreed = std::get_if<Parts>(&parts);
    return agreed && parts == ReadParts(name, quote, Reading::Bytes) ? std::optional(*agreed) : std::nullopt;
}

bool HoldsBrace(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); i += CharLength(name, i)) {
        if (name[i] == '{' || name[i] == '}') {
            return true;
        }
    }
    return false;
}

/// The first double-byte character that a reading byte by byte takes for something else, as far as one alone does.
std::string_view SplitCharacter(std::string_view name, std::string_view quote) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < name.size(); i += CharLength(name, i)) {
        if (CharLength(name, i) == 2 && static_cast<unsigned char>(name[i + 1]) < 0x80) {
            candidates.push_back(i);
        }
    }
    for (const std::size_t candidate : candidates) {
        // The others become letters, which read alike either way.
        std::string alone(name);
        for (const std::size_t other : candidates) {
            if (other != candidate) {
                alone.replace(other, 2, "xx");
            }
        }
        if (!ReadAgreedParts(alone, quote)) {
            return name.substr(candidate, 2);
        }
    }
    return candidates.empty() ? std::string_view() : name.substr(candidates.front(), 2);
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::string Described(std::string_view name, const Stop& stop) {
    switch (stop.Why) {
    case Stop::Kind::TextAfterName:
        return "text follows the name (" + Quoted(name.substr(stop.At)) + ")";
    case Stop::Kind::Forbidden:
        switch (name[stop.At]) {
        case ';':
            return "\";\" is not taken, even between quotes";
        case '-':
            return "\"--\" is not taken, even between quotes";
        case '/':
            return "\"/*\" is not taken, even between quotes";
        default:
            return "a control character is not taken, even between quotes";
        }
    case Stop::Kind::Unclosed:
        return "the quote or bracket of " + Quoted(name.substr(stop.At)) + " is not closed";
    case Stop::Kind::MissingPart:
        return stop.At < name.size() && name[stop.At] != '.'
                   ? Quoted(CharacterAt(name, stop.At, Reading::Characters)) + " cannot begin a name"
                   : "a part of the name is missing";
    }
    return {};
}

/// A text in upper or lower case, beyond ASCII too.
std::string Folded(std::string_view text, bool toUpper) {
    std::wstring wide = ToWide(text);
    const auto size = static_cast<DWORD>(wide.size());
    toUpper ? ::CharUpperBuffW(wide.data(), size) : ::CharLowerBuffW(wide.data(), size);
    return ToAnsi(wide);
}

/// The words that ODBC reserves, which a data source leaves out of its own list, with commas between as there.
constexpr std::string_view kReservedWords =
    "ABSOLUTE,ACTION,ADA,ADD,ALL,ALLOCATE,ALTER,AND,ANY,ARE,AS,ASC,ASSERTION,AT,AUTHORIZATION,AVG,BEGIN,BETWEEN,"
    "BIT,BIT_LENGTH,BOTH,BY,CASCADE,CASCADED,CASE,CAST,CATALOG,CHAR,CHAR_LENGTH,CHARACTER,CHARACTER_LENGTH,CHECK,"
    "CLOSE,COALESCE,COLLATE,COLLATION,COLUMN,COMMIT,CONNECT,CONNECTION,CONSTRAINT,CONSTRAINTS,CONTINUE,CONVERT,"
    "CORRESPONDING,COUNT,CREATE,CROSS,CURRENT,CURRENT_DATE,CURRENT_TIME,CURRENT_TIMESTAMP,CURRENT_USER,CURSOR,DATE,"
    "DAY,DEALLOCATE,DEC,DECIMAL,DECLARE,DEFAULT,DEFERRABLE,DEFERRED,DELETE,DESC,DESCRIBE,DESCRIPTOR,DIAGNOSTICS,"
    "DISCONNECT,DISTINCT,DOMAIN,DOUBLE,DROP,ELSE,END,ESCAPE,EXCEPT,EXCEPTION,EXEC,EXECUTE,EXISTS,EXTERNAL,EXTRACT,"
    "FALSE,FETCH,FIRST,FLOAT,FOR,FOREIGN,FORTRAN,FOUND,FROM,FULL,GET,GLOBAL,GO,GOTO,GRANT,GROUP,HAVING,HOUR,"
    "IDENTITY,IMMEDIATE,IN,INCLUDE,INDEX,INDICATOR,INITIALLY,INNER,INPUT,INSENSITIVE,INSERT,INT,INTEGER,INTERSECT,"
    "INTERVAL,INTO,IS,ISOLATION,JOIN,KEY,LANGUAGE,LAST,LEADING,LEFT,LEVEL,LIKE,LOCAL,LOWER,MATCH,MAX,MIN,MINUTE,"
    "MODULE,MONTH,NAMES,NATIONAL,NATURAL,NCHAR,NEXT,NO,NONE,NOT,NULL,NULLIF,NUMERIC,OCTET_LENGTH,OF,ON,ONLY,OPEN,"
    "OPTION,OR,ORDER,OUTER,OUTPUT,OVERLAPS,PAD,PARTIAL,PASCAL,POSITION,PRECISION,PREPARE,PRESERVE,PRIMARY,PRIOR,"
    "PRIVILEGES,PROCEDURE,PUBLIC,READ,REAL,REFERENCES,RELATIVE,RESTRICT,REVOKE,RIGHT,ROLLBACK,ROWS,SCHEMA,SCROLL,"
    "SECOND,SECTION,SELECT,SESSION,SESSION_USER,SET,SIZE,SMALLINT,SOME,SPACE,SQL,SQLCA,SQLCODE,SQLERROR,SQLSTATE,"
    "SQLWARNING,SUBSTRING,SUM,SYSTEM_USER,TABLE,TEMPORARY,THEN,TIME,TIMESTAMP,TIMEZONE_HOUR,TIMEZONE_MINUTE,TO,"
    "TRAILING,TRANSACTION,TRANSLATE,TRANSLATION,TRIM,TRUE,UNION,UNIQUE,UNKNOWN,UPDATE,UPPER,USAGE,USER,USING,VALUE,"
    "VALUES,VARCHAR,VARYING,VIEW,WHEN,WHENEVER,WHERE,WITH,WORK,WRITE,YEAR,ZONE";

/// Whether a list of words with commas between holds a name, in any case.
bool ListsWord(std::string_view words, std::string_view name) {
    for (std::size_t start = 0; start <= words.size();) {
        const std::size_t end = std::min(words.find(',', start), words.size());
        if (SameText(Trim(words.substr(start, end - start)), name)) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

/// Whether a plain name is a word that ODBC or the data source (`keywords`) reserves.
bool IsReservedWord(std::string_view name, std::string_view keywords) {
    return ListsWord(kReservedWords, name) || ListsWord(keywords, name);
}

/// How a data source that reads names by `rules` must have one part of a name written.
std::string WrittenPart(std::string_view part, const IdentifierRules& rules) {
    // In its quotes a name means just that name, whatever words the data source reserves beyond those it lists and
    // whatever it does to the case of a bare one.
    if (!rules.Quote.empty()) {
        return Enclosed(part, rules.Quote, rules.Quote);
    }
    // Brackets are only a guess at a quote, so a name stands bare where it can. One that begins with a digit or holds
    // '$' or '@' is safe, but not every data source takes it bare.
    const bool regular = IsPlainName(part) && !(part.front() >= '0' && part.front() <= '9') &&
                         part.find_first_of("$@") == std::string_view::npos && !IsReservedWord(part, rules.Keywords);
    const bool folds = (rules.Case == SQL_IC_UPPER && Folded(part, true) != part) ||
                       (rules.Case == SQL_IC_LOWER && Folded(part, false) != part);
    return regular && !folds ? std::string(part) : Enclosed(part, "[", "]");
}

}  // namespace

bool IsTableName(std::string_view name, std::string_view quote) {
    return ReadAgreedParts(name, quote).has_value();
}

std::string TableNameFault(std::string_view name, std::string_view quote) {
    if (IsTableName(name, quote)) {
        return {};
    }
    if (HoldsBrace(name)) {
        return "it holds a brace, which a driver reads as an escape clause";
    }
    const auto parts = ReadParts(name, quote, Reading::Characters);
    if (const Stop* const stop = std::get_if<Stop>(&parts)) {
        return Described(name, *stop);
    }
    const std::string_view split = SplitCharacter(name, quote);
    if (split.empty()) {
        return "its bytes read otherwise than its characters";
    }
    return "in code page " + std::to_string(::GetACP()) + " the second byte of " + Quoted(split) + " is " +
           Quoted(split.substr(1)) + ", which a data source that reads bytes takes for a character of its own";
}

bool IsPlainName(std::string_view name) {
    return ReadAgreedParts(name, {}) == Parts{{0, name.size(), false}};
}

std::string Enclosed(std::string_view name, std::string_view open, std::string_view close) {
    std::string enclosed(open);
    for (std::size_t i = 0; i < name.size();) {
        const std::string_view character = CharacterAt(name, i, Reading::Characters);
        enclosed.append(character).append(character == close ? close : "");
        i += character.size();
    }
    return enclosed.append(close);
}

std::vector<std::string> NameTables(std::span<const CatalogueEntry> catalogue, const IdentifierRules& rules) {
    // Names that differ only in case are one name to a data source that is not sensitive to case.
    const auto key = [&](std::string_view text) {
        return rules.Case == SQL_IC_SENSITIVE ? std::string(text) : Folded(text, true);
    };
    std::map<std::string, std::vector<const CatalogueEntry*>> namesakes;
    for (const CatalogueEntry& entry : catalogue) {
        namesakes[key(entry.Name)].push_back(&entry);
    }

    std::vector<std::string> names;
    for (const CatalogueEntry& table : catalogue) {
        if (!SameText(table.Type, "TABLE") || table.Name.empty()) {
            continue;
        }
        // A name without its schema is looked for along a path that the catalogue does not show, and may reach a
        // table of another schema, be it the system's. The catalogue goes in only where the schema does not tell a
        // view or table of the same name apart.
        std::vector<std::string_view> parts;
        const std::string schema = key(table.Schema);
        const bool schemaShared = std::ranges::any_of(namesakes.at(key(table.Name)), [&](const CatalogueEntry* other) {
            return other != &table && key(other->Schema) == schema;
        });
        if (schemaShared && !table.Catalogue.empty()) {
            parts.push_back(table.Catalogue);
        }
        if (!table.Schema.empty()) {
            parts.push_back(table.Schema);
        }
        parts.push_back(table.Name);

        std::string written;
        for (const std::string_view part : parts) {
            written.append(written.empty() ? "" : ".").append(WrittenPart(part, rules));
        }
        if (IsTableName(written, rules.Quote)) {
            names.push_back(std::move(written));
        }
    }
    return names;
}

}  // namespace lingotrove
