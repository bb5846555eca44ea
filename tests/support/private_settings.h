#pragma once

#include <windows.h>

#include <string>

namespace lingotrove::test {

/// Gives this process an empty HKEY_LOCAL_MACHINE of its own, so that a test can configure the library without
/// disturbing those that run beside it.
class PrivateSettings {
public:
    PrivateSettings();
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;
    ~PrivateSettings();

    /// Sets a value under the library's configuration key.
    void Set(const char* name, const std::string& value) const;
    void Set(const char* name, DWORD value) const;

private:
    void SetValue(const char* name, DWORD type, const void* data, DWORD size) const;

    std::string m_path;
    HKEY m_root = nullptr;
};

}  // namespace lingotrove::test
