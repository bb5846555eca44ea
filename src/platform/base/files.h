#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lingotrove {

/// True for a file, not for a folder.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

/// A path up to and with its last backslash, slash or colon, and what follows that.
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);

/// Joins a path and a name with exactly one backslash.
std::string SlashSep(std::string_view path, std::string_view name);

/// The full form of a path, by the current directories; empty for one that has none.
std::string ExpandFileName(const std::string& path);

/// Whether a full path starts with a drive, and not with a server.
inline bool HasDrive(std::string_view path) {
    return path.size() >= 3 && path[1] == ':';
}

/// The root of a full path, such as "C:\", and then the names below it.
std::vector<std::string> SplitPath(std::string_view path);

enum class EntryKind { File, Directory };

/// The sorted names in a directory, without hidden and system ones. Raises `EInOutError` when it cannot be read.
std::vector<std::string> ListDirectory(const std::string& path, EntryKind kind);

/// Creates a directory with all its missing parents. Raises `EInOutError`.
void ForceDirectories(const std::string& path);

/// Writes a file whole or not at all, and gives the one that was there the name `backup`. Raises `EInOutError`.
void WriteFileWithBackup(const std::string& path, std::string_view content, const std::string& backup);

}  // namespace lingotrove
