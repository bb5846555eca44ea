#include "engine/text/line_reader.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <optional>

#include "engine/text/byte_order.h"
#include "platform/base/files.h"

namespace lingotrove {
namespace {

constexpr std::size_t kBlockLength = 8192;
constexpr std::uint16_t kByteOrderMark = 0xFEFF;

/// Reads two bytes and gives the byte order that they announce, if they are a mark.
std::optional<std::endian> ReadByteOrder(TStream& stream) {
    std::uint16_t mark = 0;
    stream.Read(&mark, sizeof mark);
    if (mark == kByteOrderMark) {
        return std::endian::little;
    }
    return mark == QoSwapWord(kByteOrderMark) ? std::optional(std::endian::big) : std::nullopt;
}

}  // namespace

bool QoIsUnicodeFile(const std::string& name) {
    if (!FileExists(name)) {
        return false;
    }
    TFileStream file(name, FileMode::ReadShared);
    return ReadByteOrder(file).has_value();
}

bool QoIsUnicodeResource(const std::string& name) {
    TResourceStream resource(name, kDictionaryResourceType);
    return ReadByteOrder(resource).has_value();
}

template <typename Char>
void LineReader<Char>::Open() {
    Close();
    std::unique_ptr<TStream> stream = OpenStream();
    if constexpr (std::same_as<Char, wchar_t>) {
        const auto order = ReadByteOrder(*stream);
        if (!order) {
            MarkMissing();
            stream->Seek(0);
        }
        m_bigEndian = order == std::endian::big;
    }
    m_stream = std::move(stream);
}

template <typename Char>
void LineReader<Char>::Close() {
    m_stream.reset();
    m_unread = {};
}

template <typename Char>
bool LineReader<Char>::Eof() {
    if (m_unread.empty() && m_stream) {
        Fill();
    }
    return m_unread.empty();
}

template <typename Char>
std::basic_string_view<Char> LineReader<Char>::ReadLine() {
    m_line.clear();
    while (!Eof()) {
        const auto end = std::ranges::find_if(m_unread, [](Char c) { return c == '\n' || c == '\r'; });
        const auto length = static_cast<std::size_t>(end - m_unread.begin());
        m_line += m_unread.substr(0, length);
        m_unread.remove_prefix(length);

        if (!m_unread.empty()) {
            const bool maybePair = m_unread.front() == '\r';
            m_unread.remove_prefix(1);
            if (maybePair && !Eof() && m_unread.front() == '\n') {
                m_unread.remove_prefix(1);
            }
            break;
        }
    }
    return m_line;
}

template <typename Char>
void LineReader<Char>::Fill() {
    m_block.resize(kBlockLength);
    m_block.resize(m_stream->Read(m_block.data(), kBlockLength * sizeof(Char)) / sizeof(Char));
    if constexpr (std::same_as<Char, wchar_t>) {
        if (m_bigEndian) {
            QoSwapWideString(m_block);
        }
    }
    m_unread = m_block;
}

template class LineReader<char>;
template class LineReader<wchar_t>;

std::unique_ptr<TStream> TQoAnsiReader::OpenStream() const {
    return std::make_unique<TFileStream>(Name, FileMode::ReadShared);
}

std::unique_ptr<TStream> TQoWideReader::OpenStream() const {
    return std::make_unique<TFileStream>(Name, FileMode::ReadExclusive);
}

void TQoWideReader::MarkMissing() const {
    throw EQoNotUnicodeFile("Not a Unicode file");
}

}  // namespace lingotrove
