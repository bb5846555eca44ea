#include "engine/text/system_lists.h"

#include <windows.h>

#include <cstdlib>

#include "platform/base/guard.h"
#include "platform/base/scope.h"

namespace lingotrove {
namespace {

/// The list being filled: the system's enumerations carry no argument of the caller's to their callback.
std::vector<int>* s_collected = nullptr;

template <int Base>
BOOL CALLBACK Collect(char* number) {
    return Guard([&] { s_collected->push_back(static_cast<int>(std::strtoul(number, nullptr, Base))); });
}

template <int Base>
std::vector<int> Enumerate(auto enumerate, DWORD flags) {
    std::vector<int> numbers;
    const ScopedValue collecting(s_collected, &numbers);
    enumerate(&Collect<Base>, flags);
    return numbers;
}

}  // namespace

std::vector<int> SystemCodePages() {
    return Enumerate<10>(&::EnumSystemCodePagesA, CP_SUPPORTED);
}

std::vector<int> SystemLocaleIds() {
    return Enumerate<16>(&::EnumSystemLocalesA, LCID_SUPPORTED);
}

}  // namespace lingotrove
