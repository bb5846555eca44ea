/*
 * Counts what the process holds by looking at it directly: the heaps are walked block by block,
 * and handles are found by trying the possible values one after the other. `CheckCounts` tries
 * these counts on objects of its own, and should run before their results are relied on.
 */
#include "bench/resources.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "container/com.h"

namespace lingotrove::bench {
namespace {

using container::Unique;

/// The low word of a GDI or USER handle is enough to name its object, and kernel handles are given out from below.
template <typename Handle>
long CountHandles(unsigned step, bool (*isInUse)(Handle)) {
    long count = 0;
    // Zero is skipped as the null handle. A step of 4 tries 4, 8 and so on up to 65,532.
    for (UINT_PTR value = step; value <= 0xFFFF; value += step) {
        count += isInUse(reinterpret_cast<Handle>(value)) ? 1 : 0;
    }
    return count;
}

bool IsGdiObject(HGDIOBJ object) {
    return ::GetObjectType(object) != 0;
}

// Window handles are shared by the whole desktop, so those of other processes must be left out.
bool IsOwnWindow(HWND window) {
    DWORD process = 0;
    return ::GetWindowThreadProcessId(window, &process) != 0 && process == ::GetCurrentProcessId();
}

bool IsMenu(HMENU menu) {
    return ::IsMenu(menu) != FALSE;
}

// `GetIconInfo` makes new bitmaps that the caller must delete. If they were kept, counting icons
// would itself raise the GDI count. When the call fails, both stay null.
bool IsIcon(HICON icon) {
    ICONINFO info{};
    const bool found = ::GetIconInfo(icon, &info) != FALSE;
    const Unique<HBITMAP, &::DeleteObject> mask(info.hbmMask);
    const Unique<HBITMAP, &::DeleteObject> colors(info.hbmColor);
    return found;
}

bool IsKernelObject(HANDLE object) {
    DWORD flags = 0;
    return ::GetHandleInformation(object, &flags) != FALSE;
}

// The object is released on the way out, also when this throws. If `make` fails, the count does
// not rise, and that throws too.
template <auto Close>
void CheckCount(const std::string& what, long (*count)(), auto make) {
    const long before = count();
    const Unique<decltype(make()), Close> object(make());
    if (count() <= before) {
        throw std::runtime_error("This system does not let " + what + " be counted.");
    }
}

}  // namespace

long HeapBytes() {
    // The first call only asks for the number of heaps. This vector is itself on a heap and so is
    // part of the result, by the same amount as long as that number stays the same.
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
    ::GetProcessHeaps(heaps.size(), heaps.data());
    long bytes = 0;
    for (HANDLE heap : heaps) {
        ::HeapLock(heap);
        // A zeroed entry makes the walk start at the first block. Free blocks and the heap's own
        // bookkeeping are passed over.
        for (PROCESS_HEAP_ENTRY entry{}; ::HeapWalk(heap, &entry);) {
            bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? static_cast<long>(entry.cbData) : 0;
        }
        ::HeapUnlock(heap);
    }
    return bytes;
}

long GdiHandles() {
    return CountHandles(1, IsGdiObject);
}

long UserHandles() {
    return CountHandles(2, IsOwnWindow) + CountHandles(2, IsMenu) + CountHandles(2, IsIcon);
}

long KernelHandles() {
    return CountHandles(4, IsKernelObject);
}

void CheckCounts() {
    CheckCount<&std::free>("small blocks", HeapBytes, [] { return std::malloc(1); });
    CheckCount<&std::free>("large blocks", HeapBytes, [] { return std::malloc(10'000'000); });
    CheckCount<&::DeleteObject>("GDI objects", GdiHandles, [] { return ::CreateSolidBrush(0); });
    CheckCount<&::DestroyWindow>("windows", UserHandles, [] {
        return ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    });
    CheckCount<&::DestroyMenu>("menus", UserHandles, [] { return ::CreateMenu(); });
    // The shared icon is loaded before the first count and must not be destroyed; the copy may be.
    CheckCount<&::DestroyIcon>("icons", UserHandles,
                               [shared = ::LoadIconA(nullptr, IDI_WARNING)] { return ::CopyIcon(shared); });
    CheckCount<&::CloseHandle>("kernel objects", KernelHandles,
                               [] { return ::CreateEventA(nullptr, FALSE, FALSE, nullptr); });
}

}  // namespace lingotrove::bench
