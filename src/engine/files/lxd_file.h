#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/row_layout.h"
#include "engine/locale/language.h"
#include "engine/locale/locale.h"
#include "platform/base/streams.h"
#include "platform/base/text.h"

namespace lingotrove {

enum TQoByteOrder : std::uint8_t { qoboBigEndian, qoboLittleEndian };

/// Reads a binary dictionary, whose format docs/formats.md describes. Data that ends early raises `EReadError`.
class TQoLXDFile {
public:
    /// Reads the header.
    explicit TQoLXDFile(std::unique_ptr<TStream> stream);

    /// Opens a file, which others may read and write meanwhile, and tries its first language.
    static TQoLXDFile Open(const std::string& fileName);

    bool IsAnsi() const { return m_ansi; }
    TQoContextType GetContextType() const { return m_contextType; }
    int GetLanguageCount() const { return m_languages.count; }
    int GetTranslationCount() const { return m_translations.count; }
    int GetLocaleCount() const { return m_locales.count; }

    /// An index outside the section raises `ERangeError`.
    TQoLanguage GetLanguage(int index);
    TQoLocale GetLocale(int index);

    std::vector<TQoLanguage> GetLanguages();
    std::vector<TQoLocale> GetLocales();

    /// The rows of one language. In a UTF-16 file its texts are converted to `codePage`.
    TranslationRows GetTranslations(int language, int codePage);

    /// `ReadTranslationRow` gives all fields of the next row.
    void SeekTranslations();
    std::vector<std::string> ReadTranslationRow();

private:
    struct Section {
        int count = 0;
        std::uint32_t offset = 0;
    };

    void ReadHeader();
    Section ReadSection();
    void SeekSection(const Section& section, const std::string& kind);
    void SeekLanguages();
    void SeekLocales();
    RowLayout Layout() const { return {m_contextType, m_languages.count}; }

    TQoLanguage ReadLanguage();
    TQoLocale ReadLocale();

    /// Gives the position where the record claims to end, for `EndRecord` to skip the fields of later versions.
    std::uint64_t BeginRecord();
    void EndRecord(std::uint64_t end);

    template <typename Field>
    void ReadField(Field& field, int codePage);
    std::string ReadIsoCode() { return m_version >= 2 ? ReadFixedString(2) : ""; }
    std::uint8_t ReadCharset() { return m_version >= 3 ? static_cast<std::uint8_t>(ReadWord()) : 0; }

    std::string ReadString(int codePage = kAnsiCodePage) { return ReadFixedString(ReadWord(), codePage); }
    std::string ReadFixedString(std::size_t length, int codePage = kAnsiCodePage);
    std::wstring ReadWideCharacters(std::size_t length);
    std::string_view TakeCharacters(std::size_t length) { return Take(m_ansi ? length : length * sizeof(wchar_t)); }

    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(Take(1).front()); }
    std::uint16_t ReadWord();
    std::uint32_t ReadLongword();

    /// The next bytes, good until more are taken.
    std::string_view Take(std::size_t count);
    std::uint64_t Position() const { return m_stream->Position() - (m_block.size() - m_taken); }

    std::unique_ptr<TStream> m_stream;
    std::string m_block;  ///< what was last read from the stream
    std::size_t m_taken = 0;

    int m_version = 0;
    bool m_bigEndian = false;
    bool m_ansi = true;
    TQoContextType m_contextType;
    Section m_languages;
    Section m_translations;
    Section m_locales;
};

}  // namespace lingotrove
