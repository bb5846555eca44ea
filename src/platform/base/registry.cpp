#include "platform/base/registry.h"

#include <cstring>

#include "platform/base/errors.h"
#include "platform/base/handles.h"

namespace lingotrove {

std::optional<std::string> ReadRegistryString(HKEY root, const std::string& key, const std::string& name) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const UniqueRegistryKey owner(opened);

    std::string value;
    DWORD type = REG_NONE;
    DWORD size = 0;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        value.resize(size);
        status = ::RegQueryValueExA(opened, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
    }
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) {
        throw ERegistryError("Invalid data type for '" + name + "'");
    }
    value.resize(std::strlen(value.c_str()));
    return value;
}

}  // namespace lingotrove
