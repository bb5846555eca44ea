#pragma once

#include <string>
#include <string_view>

namespace lingotrove {

/// True for a file, not for a folder.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

/// A path up to and with its last backslash, slash or colon, and what follows that.
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);

/// Writes a file whole or not at all, and gives the one that was there the name `backup`. Raises `EInOutError`.
void WriteFileWithBackup(const std::string& path, std::string_view content, const std::string& backup);

}  // namespace lingotrove
