/*
 * Takes paths apart and joins them as text, and asks Windows about files and directories. The
 * queries answer a failure with false or an empty text, while listing, creating and writing raise
 * `EInOutError`. A file is written under a temporary name first, and the old one is moved only
 * when the content is complete.
 */
#include "platform/base/files.h"

#include <windows.h>

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/scope.h"
#include "platform/base/streams.h"
#include "platform/base/system_error.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

// Without a separator the whole path is the name. A colon counts as one, so the name in "C:a.txt"
// starts at "a".
std::size_t FileNameStart(std::string_view path) {
    const std::size_t separator = FindLastOf(path, "\\/:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

bool IsListed(const WIN32_FIND_DATAA& entry, EntryKind kind) {
    // Only these attributes are compared, so a read-only or archive flag does not matter. A file
    // must have none of them, a directory just its own, which leaves out hidden and system entries
    // of both kinds.
    constexpr DWORD kDeciding = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD wanted = kind == EntryKind::Directory ? FILE_ATTRIBUTE_DIRECTORY : 0;
    const std::string_view name = entry.cFileName;
    return (entry.dwFileAttributes & kDeciding) == wanted && name != "." && name != "..";
}

}  // namespace

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    // The failure value has all bits set and would pass for a directory without the first test.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ExtractFilePath(std::string_view path) {
    return std::string(path.substr(0, FileNameStart(path)));
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

std::string SlashSep(std::string_view path, std::string_view name) {
    // For an empty path `size() - 1` wraps to `npos`, the same value as a search without a result,
    // so emptiness is tested first. Such a path gets a backslash too.
    const bool separated = !path.empty() && FindLastOf(path, "\\") == path.size() - 1;
    return std::string(path).append(separated ? "" : "\\").append(name);
}

std::string ExpandFileName(const std::string& path) {
    // The first call counts the closing null and the second, when it succeeds, does not, so
    // success means a smaller number. A failure, or a path that has outgrown the buffer in
    // between, gives an empty text.
    std::string full(::GetFullPathNameA(path.c_str(), 0, nullptr, nullptr), '\0');
    const DWORD length = ::GetFullPathNameA(path.c_str(), full.size(), full.data(), nullptr);
    full.resize(length < full.size() ? length : 0);
    return full;
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    // Works from the end: "C:\a\b" gives "b", then "a", and leaves "C:", which gets its backslash
    // back below. The order is reversed at the end. A trailing backslash adds no empty name.
    for (std::size_t at = 0; (at = FindLastOf(path, "\\")) != std::string_view::npos; path = path.substr(0, at)) {
        if (at + 1 < path.size()) {
            parts.emplace_back(path.substr(at + 1));
        }
    }
    parts.push_back(SlashSep(path, ""));
    std::ranges::reverse(parts);
    return parts;
}

std::vector<std::string> ListDirectory(const std::string& path, EntryKind kind) {
    const QuietDriveErrors quiet;
    WIN32_FIND_DATAA entry{};
    HANDLE first = ::FindFirstFileA(SlashSep(path, "*.*").c_str(), &entry);
    if (first == INVALID_HANDLE_VALUE) {
        // An empty root has not even the entries "." and "..".
        if (::GetLastError() == ERROR_FILE_NOT_FOUND && DirectoryExists(path)) {
            return {};
        }
        throw EInOutError("Could not open the directory " + path);
    }

    // Takes over the handle only once it is known to be valid, and closes the search even if
    // adding a name throws.
    const UniqueHandle<HANDLE, &::FindClose> search(first);
    std::vector<std::string> names;
    // The first entry was already filled in by `FindFirstFileA`, so the loop looks at it before
    // asking for the next.
    for (bool more = true; more; more = ::FindNextFileA(search.get(), &entry)) {
        if (IsListed(entry, kind)) {
            names.emplace_back(entry.cFileName);
        }
    }
    std::ranges::sort(names, [](const auto& left, const auto& right) { return AnsiCompareText(left, right) < 0; });
    return names;
}

void ForceDirectories(const std::string& path) {
    // Only the outcome counts: the parents may exist, or be a server and its share.
    const std::string full = ExpandFileName(path);
    // Goes by whole characters, because in some double-byte code pages the second byte of one can
    // equal a backslash. For "C:\a\b" this tries "C:" and "C:\a"; the full path follows below.
    for (std::size_t at = 0; at < full.size(); at += CharLength(full, at)) {
        if (full[at] == '\\') {
            ::CreateDirectoryA(full.substr(0, at).c_str(), nullptr);
        }
    }
    // Creation also fails for a directory that is already there, which counts as success.
    if (!::CreateDirectoryA(full.c_str(), nullptr) && !DirectoryExists(full)) {
        throw EInOutError("Could not create the directory " + path);
    }
}

void WriteFileWithBackup(const std::string& path, std::string_view content, const std::string& backup) {
    // The draft lies in the target's own folder, so the moves below need not cross volumes. The
    // dot makes a bare file name refer to the current directory.
    const std::string folder = ExtractFilePath(path) + ".";
    char draft[MAX_PATH];
    // With 0 as the number Windows picks an unused name and creates the file, which reserves it.
    if (!::GetTempFileNameA(folder.c_str(), "new", 0, draft)) {
        throw EInOutError("Could not write the file " + path);
    }
    // Covers every way out from here. After a successful move the draft's name is gone and there
    // is nothing to delete.
    const ScopeExit discardDraft([&] { ::DeleteFileA(draft); });
    // The stream is a temporary and ends with this statement, before the draft is moved.
    TFileStream(draft, FileMode::Create).Write(content);

    // Remembers whether the old file really moved, as only then is there something to bring back
    // when the next move fails.
    const bool backedUp = FileExists(path) && ::MoveFileExA(path.c_str(), backup.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!::MoveFileExA(draft, path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        if (backedUp) {
            ::MoveFileA(backup.c_str(), path.c_str());
        }
        throw EInOutError("Could not write the file " + path);
    }
}

}  // namespace lingotrove
