#pragma once

#include <string>
#include <string_view>

namespace lingotrove::test {

/// An empty folder of the test's own that goes, with all in it, when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return m_path + "\\" + std::string(name); }

    /// Makes or replaces a file and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

private:
    std::string m_path;
};

}  // namespace lingotrove::test
