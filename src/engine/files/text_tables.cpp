#include "engine/files/text_tables.h"

#include <algorithm>

#include "engine/files/embedded_blocks.h"
#include "engine/files/text_lines.h"
#include "engine/text/line_reader.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// Calls `read` with an open reader and a parser, both of the table's width.
auto ReadTable(const TextTable& table, auto read) {
    const auto with = [&]<typename Char>(LineReader<Char>&& reader) {
        reader.Name = table.Name;
        reader.Open();
        FieldParser<Char> parser;
        return read(reader, parser);
    };
    if (table.IsResource) {
        return QoIsUnicodeResource(table.Name) ? with(TQoResourceWideReader()) : with(TQoResourceAnsiReader());
    }
    return QoIsUnicodeFile(table.Name) ? with(TQoWideReader()) : with(TQoAnsiReader());
}

void ParseLine(auto& parser, TQoLanguage& language) {
    QoParseLanguageLine(parser, language);
}

void ParseLine(auto& parser, TQoLocale& locale) {
    QoParseLocaleLine(parser, locale);
}

template <typename Record>
void ReadRecordAt(const TextTable& table, int index, Record& record) {
    ReadTable(table, [&](auto& reader, auto& parser) {
        for (int line = 0; line != index && !reader.Eof(); ++line) {
            reader.ReadLine();
        }
        parser.SetText(reader.ReadLine());
        ParseLine(parser, record);
    });
}

template <typename Record>
std::vector<Record> ReadRecords(const TextTable& table) {
    return ReadTable(table, [](auto& reader, auto& parser) {
        std::vector<Record> records;
        while (!reader.Eof()) {
            parser.SetText(reader.ReadLine());
            ParseLine(parser, records.emplace_back());
        }
        return records;
    });
}

/// Calls `visit` with a parser at the start of each line, and gives the context columns that the first line announces.
TQoContextType ForEachRow(const TextTable& table, int languageCount, auto visit) {
    return ReadTable(table, [&](auto& reader, auto& parser) {
        RowLayout layout{{}, languageCount};
        for (bool first = true; !reader.Eof(); first = false) {
            const auto line = reader.ReadLine();
            if (first) {
                layout.ContextType = QoContextFromTabs(line, languageCount);
            }
            parser.SetText(line);
            visit(parser, layout);
        }
        return layout.ContextType;
    });
}

}  // namespace

int QoCountLines(const TextTable& table) {
    return ReadTable(table, [](auto& reader, auto& /*parser*/) {
        int count = 0;
        for (; !reader.Eof(); ++count) {
            reader.ReadLine();
        }
        return count;
    });
}

void QoReadLanguageAt(const TextTable& table, int index, TQoLanguage& language) {
    ReadRecordAt(table, index, language);
}

void QoReadLocaleAt(const TextTable& table, int index, TQoLocale& locale) {
    ReadRecordAt(table, index, locale);
}

std::vector<TQoLanguage> QoReadLanguageList(const TextTable& table) {
    return ReadRecords<TQoLanguage>(table);
}

std::vector<TQoLocale> QoReadLocaleList(const TextTable& table) {
    return ReadRecords<TQoLocale>(table);
}

TranslationRows QoReadTranslationRows(const TextTable& table, const ColumnRequest& request) {
    TranslationRows result;
    result.ContextType = ForEachRow(table, request.LanguageCount, [&](auto& parser, const RowLayout& layout) {
        const auto read = [&](bool translated) {
            parser.CodePage = translated ? request.CodePage : kAnsiCodePage;
            return parser.ReadString();
        };
        parser.ConvertEscapes = request.ConvertEscapes;
        result.Rows.push_back(layout.ReadRow(request.Language, read, [&] { parser.SkipField(); }));
    });
    return result;
}

void EmbedTranslationTable(const TextTable& table, int languageCount, TWriter& writer) {
    std::vector<std::vector<std::string>> rows;
    const TQoContextType contextType = ForEachRow(table, languageCount, [&](auto& parser, const RowLayout& layout) {
        std::ranges::generate(rows.emplace_back(layout.FieldCount()), [&] { return parser.ReadString(); });
    });
    auto next = rows.begin();
    TQoReader::WriteTranslations(writer, contextType, std::ssize(rows), [&] { return std::move(*next++); });
}

}  // namespace lingotrove
