/*
 * Wraps lists as automation objects: a string list is shared with whoever else holds it, while a
 * list of integers is handed over by value and starts empty by default.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "activex/automation/list_dispatch.h"
#include "activex/automation/string_list_dispatch.h"
#include "controls/type_library/library.h"

namespace lingotrove {

inline ComPtr<TStringListDispatch> CreateStringListDispatch(std::shared_ptr<TStrings> list) {
    return MakeCom<TStringListDispatch>("TStrings", kTypeLibrary, kStringListIid, std::move(list));
}

inline ComPtr<TListDispatch> CreateListDispatch(std::vector<int> values = {}) {
    return MakeCom<TListDispatch>("TList", kTypeLibrary, kListIid, std::move(values));
}

}  // namespace lingotrove
