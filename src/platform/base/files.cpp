#include "platform/base/files.h"

#include <windows.h>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

std::size_t FileNameStart(std::string_view path) {
    const std::size_t separator = FindLastOf(path, "\\/:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ExtractFilePath(std::string_view path) {
    return std::string(path.substr(0, FileNameStart(path)));
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

}  // namespace lingotrove
