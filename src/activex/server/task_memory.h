#pragma once

#include <windows.h>

#include <objbase.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "platform/base/handles.h"
#include "platform/base/text.h"

namespace lingotrove {

/// An array from COM's task allocator, owned until it is released to the caller who is to free it.
template <typename T>
using TaskArray = std::unique_ptr<T[], Closer<&::CoTaskMemFree>>;

template <typename T>
TaskArray<T> TaskMemAllocZero(std::size_t count) {
    TaskArray<T> block(static_cast<T*>(::CoTaskMemAlloc(count * sizeof(T))));
    if (!block) {
        throw std::bad_alloc();
    }
    std::fill_n(block.get(), count, T{});
    return block;
}

inline TaskArray<OLECHAR> StringToTaskMemWide(std::string_view text) {
    const std::wstring wide = ToWide(text);
    auto block = TaskMemAllocZero<OLECHAR>(wide.size() + 1);
    std::ranges::copy(wide, block.get());
    return block;
}

}  // namespace lingotrove
