/*
 * Loads the library and points its imports of malloc, calloc, realloc and free at functions that
 * count its blocks and check those it has freed. The count and the ring of freed blocks are
 * globals without a lock, shared by all instances. Whatever the library allocates while it is
 * being loaded comes before the redirection and is not counted, so only differences between two
 * counts mean something.
 */
#include "hostile/harness/watched_library.h"

#include <malloc.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "end_to_end/environment.h"
#include "hostile/harness/image.h"
#include "hostile/harness/step.h"

namespace lingotrove::test {
namespace {

/// As a pointer it leads nowhere, and as a length it is enormous.
constexpr char kFreedByte = '\xDD';
// Larger blocks are freed at once, neither overwritten nor checked. The ring thus holds at most
// 4096 blocks of 4096 bytes, or 16 MiB.
constexpr std::size_t kLargestHeldBack = 4096;

struct Block {
    char* Bytes;
    std::size_t Size;
};

long heapBlocks;
std::array<Block, 4096> heldBack;
std::size_t oldestHeldBack;

void* Counted(void* block) {
    // A failed allocation adds nothing.
    heapBlocks += block != nullptr;
    return block;
}

void* Allocate(std::size_t size) {
    return Counted(std::malloc(size));
}

void* AllocateZeroed(std::size_t count, std::size_t size) {
    return Counted(std::calloc(count, size));
}

void* Reallocate(void* block, std::size_t size) {
    // Resizing an existing block leaves the count as it is; with a null block it is a new
    // allocation.
    return block ? std::realloc(block, size) : Allocate(size);
}

bool IsUntouched(const Block& block) {
    // If the first byte is right and each byte equals the next, all are right. Size 0 must be
    // ruled out first, since `Size - 1` would wrap round; it also covers the unused places in the
    // ring.
    return block.Size == 0 ||
           (block.Bytes[0] == kFreedByte && std::memcmp(block.Bytes, block.Bytes + 1, block.Size - 1) == 0);
}

void Free(void* memory) {
    if (!memory) {
        return;
    }
    --heapBlocks;
    Block block{static_cast<char*>(memory), _msize(memory)};
    if (block.Size <= kLargestHeldBack) {
        std::memset(block.Bytes, kFreedByte, block.Size);
        // Afterwards `block` is the one that was held back longest: the first small block goes
        // into place 0 and comes out with the 4097th. Until the ring is full, what comes out is
        // null, which std::free accepts.
        std::swap(block, heldBack[oldestHeldBack++ % heldBack.size()]);
        if (!IsUntouched(block)) {
            ADD_FAILURE() << "A block of " << block.Size << " bytes was written to after it had been freed";
        }
    }
    std::free(block.Bytes);
}

/// Makes the library call `replacement` in place of a function that it imports.
template <typename Function>
void Redirect(HMODULE library, std::string_view name, Function* replacement) {
    const DWORD imports = ImageHeader(library).DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* from = InImage<IMAGE_IMPORT_DESCRIPTOR>(library, imports); from->Name != 0; ++from) {
        auto* slot = InImage<Function*>(library, from->FirstThunk);
        // The two tables run in parallel. The loader has put addresses into the slots, so the
        // names have to be read from the original table.
        for (auto* entry = InImage<DWORD>(library, from->OriginalFirstThunk); *entry != 0; ++entry, ++slot) {
            // An import by ordinal has no name, and its entry is not an offset that could be
            // followed.
            if (!IMAGE_SNAP_BY_ORDINAL(*entry) &&
                name == InImage<char>(library, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name))) {
                ::WriteProcessMemory(::GetCurrentProcess(), slot, &replacement, sizeof replacement, nullptr);
                return;
            }
        }
    }
    ADD_FAILURE() << "The library does not import " << name;
}

}  // namespace

WatchedLibrary::WatchedLibrary() : m_library(::LoadLibraryA(LibraryPath().c_str())) {
    // The redirection reads the image's headers, so a failed load must not get past this line.
    Check(m_library ? S_OK : HRESULT_FROM_WIN32(::GetLastError()));
    Redirect(m_library, "malloc", Allocate);
    Redirect(m_library, "calloc", AllocateZeroed);
    Redirect(m_library, "realloc", Reallocate);
    Redirect(m_library, "free", Free);
    ReportFaults(m_library);
}

WatchedLibrary::~WatchedLibrary() {
    // Code of the library runs during unloading too, so a crash there needs a step to be reported
    // under. COM gives up its own hold on unused libraries before this object's reference is
    // dropped.
    const Step step("unloading the library");
    ::CoFreeUnusedLibrariesEx(0, 0);
    ::FreeLibrary(m_library);
}

bool WatchedLibrary::CanUnload() const {
    void* const ask = reinterpret_cast<void*>(::GetProcAddress(m_library, "DllCanUnloadNow"));
    return reinterpret_cast<decltype(&::DllCanUnloadNow)>(ask)() == S_OK;
}

long WatchedLibrary::HeapBlocks() {
    return heapBlocks;
}

}  // namespace lingotrove::test
