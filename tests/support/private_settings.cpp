#include "support/private_settings.h"

#include <gtest/gtest.h>

namespace lingotrove::test {

PrivateSettings::PrivateSettings() : m_path("Software\\LingotroveTest" + std::to_string(::GetCurrentProcessId())) {
    EXPECT_EQ(::RegCreateKeyA(HKEY_CURRENT_USER, m_path.c_str(), &m_root), ERROR_SUCCESS);
    ::RegDeleteTreeA(m_root, nullptr);
    EXPECT_EQ(::RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_root), ERROR_SUCCESS);
}

PrivateSettings::~PrivateSettings() {
    ::RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    ::RegCloseKey(m_root);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, m_path.c_str());
}

void PrivateSettings::Set(const char* name, const std::string& value) const {
    SetValue(name, REG_SZ, value.c_str(), value.size() + 1);
}

void PrivateSettings::Set(const char* name, DWORD value) const {
    SetValue(name, REG_DWORD, &value, sizeof value);
}

void PrivateSettings::SetValue(const char* name, DWORD type, const void* data, DWORD size) const {
    EXPECT_EQ(::RegSetKeyValueA(m_root, R"(Software\Lingotrove\Visual Basic\4.2)", name, type, data, size),
              ERROR_SUCCESS);
}

}  // namespace lingotrove::test
