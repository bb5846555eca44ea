#include "platform/base/files.h"

#include <windows.h>

#include "platform/base/errors.h"
#include "platform/base/scope.h"
#include "platform/base/streams.h"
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

void WriteFileWithBackup(const std::string& path, std::string_view content, const std::string& backup) {
    const std::string folder = ExtractFilePath(path) + ".";
    char draft[MAX_PATH];
    if (!::GetTempFileNameA(folder.c_str(), "new", 0, draft)) {
        throw EInOutError("Could not write the file " + path);
    }
    const ScopeExit discardDraft([&] { ::DeleteFileA(draft); });
    TFileStream(draft, FileMode::Create).Write(content);

    const bool backedUp = FileExists(path) && ::MoveFileExA(path.c_str(), backup.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!::MoveFileExA(draft, path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        if (backedUp) {
            ::MoveFileA(backup.c_str(), path.c_str());
        }
        throw EInOutError("Could not write the file " + path);
    }
}

}  // namespace lingotrove
