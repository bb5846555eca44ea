#include "activex/control/property_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/base/errors.h"
#include "platform/base/streams.h"

namespace lingotrove {
namespace {

constexpr std::string_view kSignature = "\x97\x01\x01\x97";
constexpr std::size_t kAlignment = 4;

/// Memory grows by no more than this ahead of the bytes that have arrived, whatever length a record claims.
constexpr std::size_t kReadStep = 64 * 1024;

std::string ReadExactly(IStream& stream, std::size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        const std::size_t start = bytes.size();
        const ULONG wanted = std::min(count - start, kReadStep);
        bytes.resize(start + wanted);
        ULONG read = 0;
        if (FAILED(stream.Read(bytes.data() + start, wanted, &read)) || read != wanted) {
            throw EReadError("The property record ends early");
        }
    }
    return bytes;
}

/// How many bytes of the signature follow data of this length, so that the record ends on a multiple of four.
std::size_t PaddingAfter(std::size_t length) {
    return (kAlignment - (kSignature.size() + sizeof(std::uint32_t) + length) % kAlignment) % kAlignment;
}

}  // namespace

void WritePropertyRecord(IStream& stream, std::string_view data) {
    std::string record = std::string(kSignature) + BytesOf<std::uint32_t>(data.size());
    record += data;
    record += kSignature.substr(0, PaddingAfter(data.size()));

    ULONG written = 0;
    if (FAILED(stream.Write(record.data(), record.size(), &written)) || written != record.size()) {
        throw EInOutError("The property record cannot be written");
    }
}

std::string ReadPropertyRecord(IStream& stream) {
    if (ReadExactly(stream, kSignature.size()) != kSignature) {
        throw EReadError("The stream holds no property record");
    }
    std::uint32_t length = 0;
    std::memcpy(&length, ReadExactly(stream, sizeof length).data(), sizeof length);
    std::string data = ReadExactly(stream, length);
    // The next record of a stream begins where this one's save ended.
    ReadExactly(stream, PaddingAfter(length));
    return data;
}

}  // namespace lingotrove
