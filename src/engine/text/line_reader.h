#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/errors.h"
#include "platform/base/streams.h"

namespace lingotrove {

/// The type of the resources that hold dictionaries.
inline constexpr const char* kDictionaryResourceType = "LINGOTROVE";

class EQoNotUnicodeFile : public Exception {
public:
    using Exception::Exception;
};

/// Whether a file or resource begins with a UTF-16 byte-order mark. A missing file does not; a missing resource
/// raises `EInOutError`.
bool QoIsUnicodeFile(const std::string& name);
bool QoIsUnicodeResource(const std::string& name);

/// Delivers the lines of an 8-bit or UTF-16 source, a block of it at a time. A line ends in LF, CR LF or CR.
template <typename Char>
class LineReader {
public:
    virtual ~LineReader() = default;

    /// Starts at the first line of the source called `Name`.
    void Open();
    void Close();

    bool Eof();

    /// The next line without its end, good until the reader is used again; empty behind the last.
    std::basic_string_view<Char> ReadLine();

    std::string Name;

protected:
    virtual std::unique_ptr<TStream> OpenStream() const = 0;

    /// A UTF-16 source has no byte-order mark. Unless this raises, it is read as little-endian.
    virtual void MarkMissing() const {}

private:
    void Fill();

    std::unique_ptr<TStream> m_stream;
    bool m_bigEndian = false;
    std::basic_string<Char> m_block;
    std::basic_string_view<Char> m_unread;  ///< the end of `m_block`
    std::basic_string<Char> m_line;
};

using TQoBaseReader = LineReader<char>;
using TQoBaseWideReader = LineReader<wchar_t>;

/// Reads an 8-bit file, which others may read and write meanwhile.
class TQoAnsiReader final : public TQoBaseReader {
    std::unique_ptr<TStream> OpenStream() const override;
};

/// Reads a UTF-16 file, which it shares with nobody. One without a byte-order mark raises `EQoNotUnicodeFile`.
class TQoWideReader final : public TQoBaseWideReader {
    std::unique_ptr<TStream> OpenStream() const override;
    void MarkMissing() const override;
};

/// Reads a dictionary resource of this module.
template <typename Char>
class ResourceReader final : public LineReader<Char> {
    std::unique_ptr<TStream> OpenStream() const override {
        return std::make_unique<TResourceStream>(this->Name, kDictionaryResourceType);
    }
};

using TQoResourceAnsiReader = ResourceReader<char>;
using TQoResourceWideReader = ResourceReader<wchar_t>;

}  // namespace lingotrove
