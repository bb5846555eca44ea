#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/handles.h"

namespace lingotrove {

/// Bytes with a position. Failures are exceptions; only the end of the data makes a read come up short.
class TStream {
public:
    virtual ~TStream() = default;

    /// Reads up to `count` bytes and tells how many there were.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    virtual void Write(std::string_view bytes) = 0;

    /// A position beyond the end is allowed; nothing can be read there.
    virtual void Seek(std::uint64_t position) = 0;
    virtual std::uint64_t Position() const = 0;
    virtual std::uint64_t Size() const = 0;

    std::uint64_t Remaining() const;

    /// Exactly `count` bytes, or `EReadError`. Nothing is allocated for bytes that are not there.
    std::string ReadBytes(std::uint64_t count);
    std::string ReadToEnd() { return ReadBytes(Remaining()); }
};

enum class FileMode {
    ReadShared,     ///< others may read and write the file meanwhile
    ReadExclusive,  ///< nobody else may have the file open
    Create,         ///< replaces the file, for writing
};

/// Raises `EInOutError` when the file cannot be opened, read or written.
class TFileStream final : public TStream {
public:
    TFileStream(std::string fileName, FileMode mode);

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(std::string_view bytes) override;
    void Seek(std::uint64_t position) override;
    std::uint64_t Position() const override { return m_position; }
    std::uint64_t Size() const override;

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::string m_fileName;
    UniqueKernelHandle m_file;
    std::uint64_t m_position = 0;
};

/// The reading side of a stream whose bytes are all in memory.
class TCustomMemoryStream : public TStream {
public:
    virtual std::string_view Bytes() const = 0;

    std::size_t Read(void* buffer, std::size_t count) override;
    void Seek(std::uint64_t position) override { m_position = position; }
    std::uint64_t Position() const override { return m_position; }
    std::uint64_t Size() const override { return Bytes().size(); }

private:
    std::uint64_t m_position = 0;
};

class TMemoryStream final : public TCustomMemoryStream {
public:
    explicit TMemoryStream(std::string bytes = {}) : m_bytes(std::move(bytes)) {}

    std::string_view Bytes() const override { return m_bytes; }
    void Write(std::string_view bytes) override;

private:
    std::string m_bytes;
};

/// A resource of this module, read in place. Raises `EInOutError` when there is no such resource.
class TResourceStream final : public TCustomMemoryStream {
public:
    TResourceStream(const std::string& name, const char* type);

    std::string_view Bytes() const override { return m_bytes; }
    void Write(std::string_view bytes) override;

private:
    std::string_view m_bytes;
};

/// The bytes of an integer as they lie in memory, which is little-endian.
template <typename Integer>
std::string BytesOf(Integer value) requires std::is_integral_v<Integer> {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace lingotrove
