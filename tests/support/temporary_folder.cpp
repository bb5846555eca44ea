#include "support/temporary_folder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace lingotrove::test {

TemporaryFolder::TemporaryFolder() {
    static int count = 0;
    const std::string name = "lingotrove" + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(++count);
    m_path = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directory(m_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace lingotrove::test
