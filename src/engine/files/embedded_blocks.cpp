/*
 * Turns languages, locales and translation rows into blocks marked with a version, and back. A
 * block is a list of the version, for translations also a context code, then the number of items
 * and each item as a list of its own. Reading and writing must go through the same fields in the
 * same order, since the stored values carry no names. EmbeddedData keeps the translations encoded
 * and parses them again on each request.
 */
#include "engine/files/embedded_blocks.h"

#include <string_view>
#include <type_traits>

#include "engine/locale/locale_fields.h"
#include "platform/base/errors.h"
#include "platform/base/locale_info.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"

namespace lingotrove {
namespace {

/// The version that is written, and the first with character sets and context columns.
constexpr int kVersion = 2;

// The field's type alone chooses the stored form, here and in WriteField, so a new type for a
// member changes the format of the block. Enumerations fall to the last branch, which is why it
// casts.
template <typename Field>
void ReadField(TReader& reader, Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        field = reader.ReadString();
    } else if constexpr (std::is_same_v<Field, bool>) {
        field = reader.ReadBoolean();
    } else if constexpr (std::is_same_v<Field, char>) {
        const char setting = reader.ReadChar();
        field = SettingChar({&setting, 1});
    } else {
        field = static_cast<Field>(reader.ReadInteger());
    }
}

template <typename Field>
void WriteField(TWriter& writer, const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        writer.WriteString(field);
    } else if constexpr (std::is_same_v<Field, bool>) {
        writer.WriteBoolean(field);
    } else if constexpr (std::is_same_v<Field, char>) {
        writer.WriteChar(field);
    } else {
        writer.WriteInteger(field);
    }
}

// The fold over the comma operator runs from left to right, so the fields are read in the order of
// the arguments.
void ReadFields(TReader& reader, auto&... fields) {
    (ReadField(reader, fields), ...);
}

void WriteFields(TWriter& writer, const auto&... fields) {
    (WriteField(writer, fields), ...);
}

TQoLanguage ReadLanguage(TReader& reader, int version) {
    TQoLanguage language;
    language.Primary = reader.ReadInteger();
    language.SetAllSubs(reader.ReadString());
    language.DefaultSub = reader.ReadInteger();
    // Blocks before version 2 have no character set, so Charset keeps its initial value there.
    // Reading one anyway would take the code page for it and shift every later field.
    if (version == kVersion) {
        ReadField(reader, language.Charset);
    }
    language.SetCodePage(reader.ReadInteger());
    ReadFields(reader, language.EnglishName, language.NativeName, language.FontName, language.FontSize);
    language.Options.Assign(qoloTest, reader.ReadBoolean());
    language.Options.Assign(qoloPureASCII, reader.ReadBoolean());
    language.Init();
    return language;
}

void WriteLanguage(TWriter& writer, const TQoLanguage& language) {
    WriteFields(writer, language.Primary, language.GetAllSubs(), language.DefaultSub, language.Charset,
                language.CodePage, language.EnglishName, language.NativeName, language.FontName, language.FontSize,
                language.Options.Has(qoloTest), language.Options.Has(qoloPureASCII));
}

TQoLocale ReadLocale(TReader& reader, int version) {
    const auto read = [&](auto& field) { ReadField(reader, field); };
    TQoLocale locale;
    ReadFields(reader, locale.Primary, locale.Sub);
    if (version == kVersion) {
        read(locale.Charset);
    }
    read(locale.CodePage);
    // The visitor sets the order of the remaining fields for ReadLocale and WriteLocale alike, so
    // the two cannot drift apart.
    VisitLocaleFields(locale, read, read);
    locale.Init();
    return locale;
}

void WriteLocale(TWriter& writer, const TQoLocale& locale) {
    const auto write = [&](const auto& field) { WriteField(writer, field); };
    WriteFields(writer, locale.Primary, locale.Sub, locale.Charset, locale.CodePage);
    VisitLocaleFields(locale, write, write);
}

/// Opens a block and gives its version.
int BeginBlock(TReader& reader, std::string_view kind) {
    reader.ReadListBegin();
    const int version = reader.ReadInteger();
    // Older versions are let through and their readers leave out what they lack; a newer one may
    // have a layout that this code cannot know.
    if (version > kVersion) {
        throw Exception("Unknown " + std::string(kind) + " data version: " + std::to_string(version));
    }
    return version;
}

void BeginBlock(TWriter& writer) {
    writer.WriteListBegin();
    writer.WriteInteger(kVersion);
}

/// The rest of a block: the number of its items, each of them as a list, and its end.
int ReadItems(TReader& reader, auto readItem) {
    const int count = reader.ReadCount();
    for (int i = 0; i < count; ++i) {
        reader.ReadListBegin();
        readItem();
        reader.ReadListEnd();
    }
    // This closes the list that BeginBlock opened, so the two belong together. Two languages are
    // stored as begin, version, 2, begin, item, end, begin, item, end, end.
    reader.ReadListEnd();
    return count;
}

void WriteItems(TWriter& writer, int count, auto writeItem) {
    writer.WriteInteger(count);
    for (int i = 0; i < count; ++i) {
        writer.WriteListBegin();
        writeItem(i);
        writer.WriteListEnd();
    }
    writer.WriteListEnd();
}

template <typename Record>
std::vector<Record> ReadRecords(TReader& reader, std::string_view kind, Record (*read)(TReader&, int)) {
    const int version = BeginBlock(reader, kind);
    std::vector<Record> records;
    ReadItems(reader, [&] { records.push_back(read(reader, version)); });
    return records;
}

template <typename Record>
void WriteRecords(TWriter& writer, std::span<const Record> records, void (*write)(TWriter&, const Record&)) {
    BeginBlock(writer);
    WriteItems(writer, std::ssize(records), [&](int i) { write(writer, records[i]); });
}

RowLayout BeginTranslations(TReader& reader, int languageCount) {
    // Blocks before version 2 hold no context code, and their rows are taken as flat. The code
    // must be read even when the rows are only skipped, since the number of rows follows it.
    const int code = BeginBlock(reader, "translation") == kVersion ? reader.ReadInteger() : qoccFlat;
    return {TQoContext::CodeToContextType(code), languageCount};
}

}  // namespace

std::vector<TQoLanguage> TQoReader::ReadLanguages(TReader& reader) {
    return ReadRecords(reader, "language", ReadLanguage);
}

void TQoReader::WriteLanguages(TWriter& writer, std::span<const TQoLanguage> languages) {
    WriteRecords(writer, languages, WriteLanguage);
}

std::vector<TQoLocale> TQoReader::ReadLocales(TReader& reader) {
    return ReadRecords(reader, "locale", ReadLocale);
}

void TQoReader::WriteLocales(TWriter& writer, std::span<const TQoLocale> locales) {
    WriteRecords(writer, locales, WriteLocale);
}

TranslationRows TQoReader::ReadTranslations(TReader& reader, int language, int languageCount) {
    const RowLayout layout = BeginTranslations(reader, languageCount);
    // ReadRow gets the same function for the fields it wants and for those it passes over, because
    // a stored string has to be read to reach the next one.
    const auto next = [&](auto...) { return reader.ReadString(); };
    std::vector<TQoTranslation> rows;
    ReadItems(reader, [&] { rows.push_back(layout.ReadRow(language, next, next)); });
    return {layout.ContextType, std::move(rows)};
}

int TQoReader::SkipTranslations(TReader& reader, int languageCount) {
    const int fieldCount = BeginTranslations(reader, languageCount).FieldCount();
    return ReadItems(reader, [&] {
        for (int i = 0; i < fieldCount; ++i) {
            reader.ReadString();
        }
    });
}

// Each list from nextRow must have as many fields as the context type and the number of languages
// call for, because no field count is stored with a row.
void TQoReader::WriteTranslations(TWriter& writer, TQoContextType contextType, int count,
                                  const std::function<std::vector<std::string>()>& nextRow) {
    BeginBlock(writer);
    writer.WriteInteger(TQoContext::ContextTypeToCode(contextType));
    WriteItems(writer, count, [&](int /*row*/) {
        for (const std::string& field : nextRow()) {
            writer.WriteString(field);
        }
    });
}

void EmbeddedData::CopyTranslationsBlock(TReader& reader) {
    // The length of the block is not stored, so it is found by walking over it: with 500 bytes
    // left before and 380 after, the first 120 are the block. If the walk throws, TranslationCount
    // and Translations are unchanged.
    const std::string_view start = reader.Rest();
    TranslationCount = TQoReader::SkipTranslations(reader, std::ssize(Languages));
    Translations = start.substr(0, start.size() - reader.Rest().size());
}

TranslationRows EmbeddedData::ReadTranslationsBlock(int language) const {
    TReader reader(Translations);
    return TQoReader::ReadTranslations(reader, language, std::ssize(Languages));
}

void EmbeddedData::WriteTranslationsBlock(TWriter& writer) const {
    writer.WriteEncoded(Translations);
}

std::vector<TQoLocale> CloneLocales(std::vector<TQoLocale> locales) {
    for (TQoLocale& locale : locales) {
        locale = locale.Copy();
    }
    return locales;
}

}  // namespace lingotrove
