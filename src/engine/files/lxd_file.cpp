/*
 * Reads LXD streams: a 42-byte header gives the version, the byte order, the kind of text and the
 * place of three sections, whose records are then read one after another. The getters for records
 * seek to their section first, while SeekTranslations and ReadTranslationRow let a caller take the
 * rows singly. They share one position and one buffer, which Take refills, so a getter called
 * between two rows loses the place.
 */
#include "engine/files/lxd_file.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/locale/locale_fields.h"
#include "engine/text/byte_order.h"
#include "engine/text/code_pages.h"
#include "platform/base/errors.h"
#include "platform/base/locale_info.h"

namespace lingotrove {
namespace {

constexpr std::string_view kMagic = "LXD";
constexpr std::size_t kHeaderSize = 42;
constexpr std::size_t kBlockSize = 16384;

// The bytes may start at an odd address, so they are copied, not cast. Swapping for big-endian
// files is left to ReadWord and ReadLongword.
template <typename Number>
Number NumberOf(std::string_view bytes) {
    Number number = 0;
    std::memcpy(&number, bytes.data(), sizeof number);
    return number;
}

/// The next `count` items. The count is a file's word, so nothing is reserved on it.
auto ReadItems(int count, auto read) {
    std::vector<decltype(read())> items;
    std::generate_n(std::back_inserter(items), count, read);
    return items;
}

void CheckRange(int index, int count, const std::string& kind) {
    if (index < 0 || index >= count) {
        throw ERangeError("Out of " + kind + " range");
    }
}

}  // namespace

TQoLXDFile::TQoLXDFile(std::unique_ptr<TStream> stream) : m_stream(std::move(stream)) {
    ReadHeader();
}

TQoLXDFile TQoLXDFile::Open(const std::string& fileName) {
    TQoLXDFile file(std::make_unique<TFileStream>(fileName, FileMode::ReadShared));
    // Reading one language and dropping it makes a file without a language section, or with an
    // unreadable first record, fail on opening.
    file.SeekLanguages();
    file.ReadLanguage();
    return file;
}

TQoLanguage TQoLXDFile::GetLanguage(int index) {
    SeekLanguages();
    CheckRange(index, m_languages.count, "language");
    // Records vary in length, so those before have to be read too: index 2 reads three languages
    // and keeps the last.
    return ReadItems(index + 1, [this] { return ReadLanguage(); }).back();
}

TQoLocale TQoLXDFile::GetLocale(int index) {
    SeekLocales();
    CheckRange(index, m_locales.count, "locale");
    return ReadItems(index + 1, [this] { return ReadLocale(); }).back();
}

std::vector<TQoLanguage> TQoLXDFile::GetLanguages() {
    SeekLanguages();
    return ReadItems(m_languages.count, [this] { return ReadLanguage(); });
}

std::vector<TQoLocale> TQoLXDFile::GetLocales() {
    if (m_locales.count > 0) {
        SeekLocales();
    }
    return ReadItems(m_locales.count, [this] { return ReadLocale(); });
}

TranslationRows TQoLXDFile::GetTranslations(int language, int codePage) {
    // Native texts and translations can have different code pages, so ReadRow tells for each field
    // which of the two it is.
    const auto read = [&](bool translated) { return ReadString(translated ? codePage : kAnsiCodePage); };
    const auto skip = [this] { TakeCharacters(ReadWord()); };
    SeekTranslations();
    return {m_contextType, ReadItems(m_translations.count, [&] { return Layout().ReadRow(language, read, skip); })};
}

void TQoLXDFile::SeekTranslations() {
    SeekSection(m_translations, "translation");
}

std::vector<std::string> TQoLXDFile::ReadTranslationRow() {
    return ReadItems(Layout().FieldCount(), [this] { return ReadString(); });
}

void TQoLXDFile::ReadHeader() {
    m_block = m_stream->ReadBytes(kHeaderSize);
    if (Take(kMagic.size()) != kMagic) {
        throw Exception("The stream is not a valid LXD stream");
    }
    m_version = ReadByte();
    m_bigEndian = ReadByte() == qoboBigEndian;
    const bool ansi = ReadByte() != 0;
    m_contextType = TQoContext::CodeToContextType(ReadByte());
    const bool ansiOfVersion1 = ReadByte() != 0;
    // Version 1 keeps the ANSI flag two bytes later than the other versions do, so both bytes are
    // taken before one is chosen.
    m_ansi = m_version == 1 ? ansiOfVersion1 : ansi;

    ReadLongword();
    // The three sections take 6 bytes each, so reading stops after 30 of the 42 bytes; the first
    // seek drops the rest.
    m_languages = ReadSection();
    m_translations = ReadSection();
    m_locales = ReadSection();
}

TQoLXDFile::Section TQoLXDFile::ReadSection() {
    // Braces fix the order of evaluation, so the count is read before the offset.
    return {.count = ReadWord(), .offset = ReadLongword()};
}

void TQoLXDFile::SeekSection(const Section& section, const std::string& kind) {
    if (section.offset == 0) {
        throw Exception("Invalid " + kind + " offset");
    }
    m_stream->Seek(section.offset);
    // The bytes of the old position must go, or Take would hand them out as the start of the
    // section.
    m_block.clear();
    m_taken = 0;
}

void TQoLXDFile::SeekLanguages() {
    SeekSection(m_languages, "language");
}

void TQoLXDFile::SeekLocales() {
    if (m_locales.count == 0) {
        throw Exception("No custom locales");
    }
    SeekSection(m_locales, "locale");
}

TQoLanguage TQoLXDFile::ReadLanguage() {
    const std::uint64_t end = BeginRecord();
    TQoLanguage language;
    language.Primary = ReadWord();
    language.ISOLanguage = ReadIsoCode();
    language.DefaultSub = ReadWord();
    language.ISODefaultCountry = ReadIsoCode();
    language.SetAllSubs(ReadString());
    language.SetISOAllCountries(m_version >= 2 ? ReadString() : "");
    language.Charset = ReadCharset();
    language.SetCodePage(ReadWord());
    language.SetOptions(ReadByte());
    language.EnglishName = ReadString();
    // The name is decoded with the language's own code page, which is why the code page is set
    // beforehand.
    language.NativeName = ReadString(language.CodePage);
    language.FontName = ReadString();
    language.FontSize = ReadByte();
    EndRecord(end);

    language.Init();
    return language;
}

TQoLocale TQoLXDFile::ReadLocale() {
    const std::uint64_t end = BeginRecord();
    TQoLocale locale;
    locale.Primary = ReadWord();
    locale.ISOLanguage = ReadIsoCode();
    locale.Sub = ReadWord();
    locale.ISOCountry = ReadIsoCode();
    locale.Charset = ReadCharset();
    locale.CodePage = ReadWord();
    VisitLocaleFields(
        locale, [&](auto& field) { ReadField(field, locale.CodePage); },
        [this](std::string& name) { name = ReadString(); });
    EndRecord(end);
    return locale;
}

std::uint64_t TQoLXDFile::BeginRecord() {
    const std::uint64_t start = Position();
    // From version 3 a record starts with its length, which counts the length word itself: a
    // record at 100 with length 60 ends at 160. In older versions the end equals the start, and
    // EndRecord then skips nothing.
    return m_version >= 3 ? start + ReadWord() : start;
}

void TQoLXDFile::EndRecord(std::uint64_t end) {
    // Whatever a record holds beyond the known fields is passed over, so the next one starts in
    // the right place.
    if (end > Position()) {
        Take(static_cast<std::size_t>(end - Position()));
    }
}

template <typename Field>
void TQoLXDFile::ReadField(Field& field, int codePage) {
    if constexpr (std::is_same_v<Field, std::string>) {
        field = ReadString(codePage);
    } else if constexpr (std::is_same_v<Field, char>) {
        field = m_ansi ? SettingChar(TakeCharacters(1), codePage) : SettingChar(ReadWideCharacters(1), codePage);
    } else {
        field = static_cast<Field>(ReadByte());
    }
}

std::string TQoLXDFile::ReadFixedString(std::size_t length, int codePage) {
    return m_ansi ? std::string(TakeCharacters(length)) : QoWideToString(ReadWideCharacters(length), codePage);
}

std::wstring TQoLXDFile::ReadWideCharacters(std::size_t length) {
    const std::string_view bytes = TakeCharacters(length);
    std::wstring text(length, L'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    if (m_bigEndian) {
        QoSwapWideString(text);
    }
    return text;
}

std::uint16_t TQoLXDFile::ReadWord() {
    const auto word = NumberOf<std::uint16_t>(Take(2));
    return m_bigEndian ? QoSwapWord(word) : word;
}

std::uint32_t TQoLXDFile::ReadLongword() {
    const auto longword = NumberOf<std::uint32_t>(Take(4));
    return m_bigEndian ? QoSwapLongword(longword) : longword;
}

// The view points into m_block and holds only until the next Take or seek, so callers must copy
// what they keep.
std::string_view TQoLXDFile::Take(std::size_t count) {
    if (count > m_block.size() - m_taken) {
        m_block.erase(0, std::exchange(m_taken, 0));
        const std::uint64_t ahead = std::min<std::uint64_t>(kBlockSize, m_stream->Remaining());
        // With 10 bytes left and 12 wanted, at least 2 more are read, and up to 16384 if the
        // stream has them. A larger request, say 20000 from an empty buffer, is read whole.
        m_block += m_stream->ReadBytes(std::max<std::uint64_t>(count - m_block.size(), ahead));
    }
    return std::string_view(m_block).substr(std::exchange(m_taken, m_taken + count), count);
}

}  // namespace lingotrove
