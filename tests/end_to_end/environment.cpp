/*
 * Starts OLE during static initialisation, gives the paths of the library and the checkout in
 * Windows form, and turns a thrown ComError into a value that a test can compare.
 */
#include "end_to_end/environment.h"

#include <algorithm>
#include <filesystem>

#include "support/started.h"

namespace lingotrove::test {
namespace {

const bool kOleStarted = KeepStarted<OleSession>();

// An absolute path such as /a/b.txt becomes Z:\a\b.txt.
std::string WindowsPath(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return "Z:" + path;
}

}  // namespace

std::string LibraryPath() {
    return WindowsPath(LIBRARY_FILE);
}

std::string SourcePath(std::string_view name) {
    return WindowsPath(SOURCE_FOLDER "/" + std::string(name));
}

void CopySampleDictionary(const TemporaryFolder& folder) {
    std::filesystem::copy(SourcePath("examples/dictionary"), folder.PathOf("dictionary"));
}

// An exception of another type passes through to the caller.
ComError FailureOf(const std::function<void()>& call) {
    try {
        call();
        return ComError(S_OK, "The call did not fail");
    } catch (const ComError& error) {
        return error;
    }
}

}  // namespace lingotrove::test
