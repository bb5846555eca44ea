#include "platform/base/streams.h"

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/module.h"

namespace lingotrove {

std::uint64_t TStream::Remaining() const {
    const std::uint64_t size = Size();
    return size - std::min(size, Position());
}

std::string TStream::ReadBytes(std::uint64_t count) {
    std::string bytes;
    if (count <= Remaining() && count <= bytes.max_size()) {
        bytes.resize(static_cast<std::size_t>(count));
        bytes.resize(Read(bytes.data(), bytes.size()));
    }
    if (bytes.size() != count) {
        throw EReadError("Stream read error");
    }
    return bytes;
}

TFileStream::TFileStream(std::string fileName, FileMode mode) : m_fileName(std::move(fileName)) {
    const bool create = mode == FileMode::Create;
    const DWORD sharing = mode == FileMode::ReadShared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
    HANDLE file = ::CreateFileA(m_fileName.c_str(), create ? GENERIC_WRITE : GENERIC_READ, sharing, nullptr,
                                create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Fail(create ? "create" : "open");
    }
    m_file.reset(file);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    DWORD read = 0;
    if (!::ReadFile(m_file.get(), buffer, count, &read, nullptr)) {
        Fail("read");
    }
    m_position += read;
    return read;
}

void TFileStream::Write(std::string_view bytes) {
    DWORD written = 0;
    if (!::WriteFile(m_file.get(), bytes.data(), bytes.size(), &written, nullptr) || written != bytes.size()) {
        Fail("write");
    }
    m_position += written;
}

void TFileStream::Seek(std::uint64_t position) {
    const LARGE_INTEGER distance{.QuadPart = static_cast<LONGLONG>(position)};
    if (!::SetFilePointerEx(m_file.get(), distance, nullptr, FILE_BEGIN)) {
        Fail("read");
    }
    m_position = position;
}

std::uint64_t TFileStream::Size() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(m_file.get(), &size)) {
        Fail("read");
    }
    return size.QuadPart;
}

void TFileStream::Fail(std::string_view action) const {
    throw EInOutError("Could not " + std::string(action) + " the file " + m_fileName);
}

std::size_t TCustomMemoryStream::Read(void* buffer, std::size_t count) {
    if (Remaining() == 0) {
        return 0;
    }
    const std::size_t read = Bytes().copy(static_cast<char*>(buffer), count, static_cast<std::size_t>(m_position));
    m_position += read;
    return read;
}

void TMemoryStream::Write(std::string_view bytes) {
    const auto position = static_cast<std::size_t>(Position());
    m_bytes.resize(std::max(m_bytes.size(), position));
    m_bytes.replace(position, bytes.size(), bytes);
    Seek(position + bytes.size());
}

TResourceStream::TResourceStream(const std::string& name, const char* type) {
    const auto bytes = FindModuleResource(name, type);
    if (!bytes) {
        throw EInOutError("Could not open the resource " + name);
    }
    m_bytes = *bytes;
}

void TResourceStream::Write(std::string_view /*bytes*/) {
    throw EInOutError("Could not write to a resource");
}

}  // namespace lingotrove
