#include <cstdlib>
#include <filesystem>
#include <list>
#include <optional>

#include "hostile/harness/sweep.h"
#include "hostile/harness/type_library.h"

namespace lingotrove::test {
namespace {

/// The compiler's thread library never frees its locks and tables, which are under 400 bytes.
constexpr long kBlocksOfTheRunTime = 9;

int WindowsOfThread() {
    int count = 0;
    const auto add = [](HWND, LPARAM total) CALLBACK -> BOOL { return ++*reinterpret_cast<int*>(total); };
    ::EnumThreadWindows(::GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(Library, LeavesNothingBehindHoweverOftenItIsLoadedAndUnloaded) {
    Sources sources;
    const std::vector<std::string> kinds = DictionaryKinds();
    std::optional<int> windows;
    for (unsigned round = 0; round < kinds.size() * SweepDepth(); ++round) {
        const std::string& kind = kinds[round % kinds.size()];
        const Step step("round " + std::to_string(round) + ", with " + kind);
        const long blocks = WatchedLibrary::HeapBlocks();
        {
            const WatchedLibrary library;
            const Scene scene(sources, kind);
            scene.Use();
            EXPECT_FALSE(library.CanUnload());
        }
        ASSERT_FALSE(::GetModuleHandleA(LibraryPath().c_str()));
        EXPECT_LE(WatchedLibrary::HeapBlocks() - blocks, kBlocksOfTheRunTime);
        EXPECT_EQ(WindowsOfThread(), windows.value_or(WindowsOfThread()));
        windows = WindowsOfThread();
    }
}

constexpr int kChosenExitCode = 42;

/// Ends the process in the middle of an event, with every kind of dictionary open.
void EndWithControlsAlive(const std::function<void()>& end) {
    Sources sources;
    const WatchedLibrary library;
    std::list<Scene> scenes;
    for (const std::string& kind : DictionaryKinds()) {
        scenes.emplace_back(sources, kind).Translate();
    }
    scenes.front().OnCallOut = [&](const std::string& /*place*/) {
        std::filesystem::remove_all(sources.Folder.Path());
        end();
    };
    scenes.front().ChangeLanguages();
}

TEST(Process, EndsWithControlsAlive) {
    EXPECT_EXIT(EndWithControlsAlive([] { std::exit(kChosenExitCode); }), testing::ExitedWithCode(kChosenExitCode), "");
}

TEST(Process, EndsWithControlsAliveAfterEndingOle) {
    const auto endAfterOle = [] {
        ::OleUninitialize();
        ::ExitProcess(kChosenExitCode);
    };
    EXPECT_EXIT(EndWithControlsAlive(endAfterOle), testing::ExitedWithCode(kChosenExitCode), "");
}

}  // namespace
}  // namespace lingotrove::test
