#include "dialogs/common/printer_blocks.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/handles.h"
#include "platform/forms/printer.h"

namespace lingotrove {
namespace {

UniqueGlobalMemory MakeBlock(std::span<const std::byte> bytes) {
    UniqueGlobalMemory block(::GlobalAlloc(GHND, bytes.size()));
    if (!block) {
        throw std::bad_alloc();
    }
    std::memcpy(::GlobalLock(block.get()), bytes.data(), bytes.size());
    ::GlobalUnlock(block.get());
    return block;
}

template <typename Bytes>
Bytes ReadBlock(HGLOBAL block) {
    const auto* const start = static_cast<const typename Bytes::value_type*>(block ? ::GlobalLock(block) : nullptr);
    if (!start) {
        return {};
    }
    const ScopeExit unlock([block] { ::GlobalUnlock(block); });
    return Bytes(start, start + ::GlobalSize(block));
}

std::string EncodeNames(const PrinterNames& names) {
    std::string bytes(sizeof(DEVNAMES), '\0');
    const auto append = [&](const std::string& name) {
        const auto offset = static_cast<WORD>(bytes.size());
        bytes += name + '\0';
        return offset;
    };
    const DEVNAMES header{append(names.Driver), append(names.Device), append(names.Port), 0};
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

PrinterNames DecodeNames(const std::string& bytes) {
    DEVNAMES header{};
    bytes.copy(reinterpret_cast<char*>(&header), sizeof header);
    const auto nameAt = [&](std::size_t offset) { return bytes.c_str() + std::min(offset, bytes.size()); };
    return {nameAt(header.wDeviceOffset), nameAt(header.wDriverOffset), nameAt(header.wOutputOffset)};
}

}  // namespace

PrinterBlocks PrinterBlocks::OfCurrentPrinter() {
    if (Printer().Mode().empty()) {
        return {};
    }
    const std::string encodedNames = EncodeNames(Printer().Names());
    UniqueGlobalMemory mode = MakeBlock(Printer().Mode());
    UniqueGlobalMemory names = MakeBlock(std::as_bytes(std::span(encodedNames)));
    return {mode.release(), names.release()};
}

void PrinterBlocks::MakeCurrentPrinter() const {
    if (Names) {
        Printer().Select(DecodeNames(ReadBlock<std::string>(Names)), ReadBlock<DeviceMode>(Mode));
    }
}

void PrinterBlocks::Free() const {
    ::GlobalFree(Mode);
    ::GlobalFree(Names);
}

}  // namespace lingotrove
