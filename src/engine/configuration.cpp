/*
 * Reads a named string from one fixed machine-wide key; whatever the read yields, even an empty
 * string, wins over the fallback.
 */
#include "engine/configuration.h"

#include "platform/base/registry.h"

namespace lingotrove {

std::string QoReadConfigString(const std::string& name, std::string_view fallback) {
    constexpr auto kKey = R"(Software\Lingotrove\Visual Basic\4.2)";
    return ReadRegistryString(HKEY_LOCAL_MACHINE, kKey, name).value_or(std::string(fallback));
}

}  // namespace lingotrove
