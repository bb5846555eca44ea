#include "hostile/harness/sweep.h"

#include <cstdlib>
#include <filesystem>

#include "support/gui.h"

namespace lingotrove::test {
namespace {

/// The library makes some things once, when they are first needed; what grows this many times in a row is a leak.
constexpr int kRunsToShowALeak = 4;

int dialogsClosed;
Scene* sceneOnStage;

void CALLBACK CloseDialogs(HWND, UINT, UINT_PTR, DWORD) {
    for (HWND window : ShownWindows()) {
        if (::IsWindowEnabled(window)) {
            ++dialogsClosed;
            ::PostMessageA(window, WM_CLOSE, 0, 0);
            if (sceneOnStage) {
                Attempt([] { sceneOnStage->CallOut("an open dialog"); });
            }
        }
    }
}

}  // namespace

unsigned SweepDepth() {
    const char* const depth = std::getenv("LINGOTROVE_SWEEP");
    return std::max(depth ? std::atoi(depth) : 1, 1);
}

Sweep::Sweep() : m_dialogTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseDialogs)) {
    // Any text may be taken for the name of a file to write.
    std::filesystem::current_path(sources.Folder.Path());
}

Sweep::~Sweep() {
    std::filesystem::current_path("\\");
    ::KillTimer(nullptr, m_dialogTimer);
}

void Sweep::Trial(const std::string& input, const std::function<void()>& body) {
    const Step step(input);
    long growth = 1;
    for (int run = 0; run < kRunsToShowALeak && growth > 0 && !HasFailure(); ++run) {
        const long before = WatchedLibrary::HeapBlocks();
        body();
        growth = WatchedLibrary::HeapBlocks() - before;
        EXPECT_TRUE(m_library.CanUnload()) << "An object of the library is still alive";
    }
    EXPECT_TRUE(growth <= 0 || HasFailure()) << "Each run leaves " << growth << " blocks on the heap";
}

void Sweep::Trial(const std::string& kind, const std::string& input, const std::function<void(Scene&)>& body) {
    Trial(kind + ": " + input, [&] {
        Scene scene(sources, kind);
        sceneOnStage = &scene;
        body(scene);
        sceneOnStage = nullptr;
    });
}

int Sweep::DialogsClosed() {
    return dialogsClosed;
}

}  // namespace lingotrove::test
