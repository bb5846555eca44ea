/*
 * Keeps a stack of the steps under way and prints it when the process crashes, aborts or hangs.
 * ReportFaults notes where the library's code lies and, once per process, installs the exception
 * handlers, the abort handler and a watching thread, which all end in Report. The list of steps
 * has no lock, so steps belong on the one thread that is watched; only their counter is atomic,
 * because the watching thread polls it.
 */
#include "hostile/harness/step.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "end_to_end/environment.h"
#include "hostile/harness/image.h"

namespace lingotrove::test {
namespace {

constexpr DWORD kHangMilliseconds = 60'000;
constexpr int kMostPlaces = 24;

std::vector<std::string> steps;
std::atomic<unsigned> stepsBegun;
const NT_TIB* stack;

/// Where the library's code is, and where its symbols say that it is.
DWORD codeStart;
DWORD codeSize;
DWORD linkedCodeStart;

bool IsInLibrary(DWORD address) {
    // An address below the start wraps round to a huge number, so one comparison checks both ends.
    // Until ReportFaults has run the size is 0 and no address matches.
    return address - codeStart < codeSize;
}

/// The loader overwrites this number in memory.
DWORD LinkedImageBase(HMODULE library) {
    DWORD base = 0;
    // Headers have the same offsets in the file as in memory, so the field's distance from the
    // start of the module is also its position in the file.
    std::ifstream(LibraryPath(), std::ios::binary)
        .seekg(reinterpret_cast<const char*>(&ImageHeader(library).ImageBase) - InImage<char>(library, 0))
        .read(reinterpret_cast<char*>(&base), sizeof base);
    return base;
}

[[noreturn]] void Report(const char* fault, const CONTEXT& context) {
    std::printf("%s at %#lx during\n", fault, context.Eip);
    for (const std::string& step : steps) {
        std::printf("    %s\n", step.c_str());
    }

    int places = 0;
    const auto print = [&](DWORD address) {
        if (IsInLibrary(address) && ++places <= kMostPlaces) {
            // With code loaded at 0x3001000 and linked at 0x10001000, the address 0x3001234 is
            // printed as 0x10001234.
            std::printf(" %#lx", address - codeStart + linkedCodeStart);
        }
    };
    std::printf("In the library:");
    print(context.Eip);
    // Looks at each word up to the base of the stack instead of following frames. It therefore
    // needs no frame pointers, but may also print leftovers of calls that have already returned.
    for (auto* word = reinterpret_cast<const DWORD*>(context.Esp); word < stack->StackBase; ++word) {
        print(*word);
    }
    std::printf("\n");
    // Ending the process this way does not flush the buffers of the C library.
    std::fflush(stdout);
    ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* crash) {
    Report("Crash", *crash->ContextRecord);
}

/// The system swallows some exceptions, such as those of a window procedure, so the library's are caught first.
LONG WINAPI OnException(EXCEPTION_POINTERS* exception) {
    return IsInLibrary(exception->ContextRecord->Eip) ? OnCrash(exception) : EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int /*signal*/) {
    CONTEXT context{};
    ::RtlCaptureContext(&context);
    Report("Abort", context);
}

void WatchForHang(HANDLE thread) {
    // A hang is a whole sleep in which no step began. A step that begins just after a reading is
    // first seen by the next one, so it has between 60 and 120 seconds.
    for (unsigned seen = 0; seen != stepsBegun; ::Sleep(kHangMilliseconds)) {
        seen = stepsBegun;
    }
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    ::SuspendThread(thread);
    ::GetThreadContext(thread, &context);
    Report("Hang", context);
}

}  // namespace

Step::Step(const std::string& input) : m_trace(__FILE__, __LINE__, input) {
    steps.push_back(input);
    ++stepsBegun;
}

Step::~Step() {
    steps.pop_back();
}

void ReportFaults(HMODULE library) {
    const IMAGE_OPTIONAL_HEADER& header = ImageHeader(library);
    // Set anew on each call, since the library may be loaded at another address next time.
    codeStart = reinterpret_cast<DWORD>(library) + header.BaseOfCode;
    codeSize = header.SizeOfCode;
    linkedCodeStart = LinkedImageBase(library) + header.BaseOfCode;

    static std::once_flag installed;
    std::call_once(installed, [] {
        // The first caller's thread is the one whose stack is printed and which is watched for
        // hangs.
        stack = reinterpret_cast<const NT_TIB*>(::NtCurrentTeb());
        ::AddVectoredExceptionHandler(TRUE, OnException);
        ::SetUnhandledExceptionFilter(OnCrash);
        std::signal(SIGABRT, OnAbort);
        // The watcher starts from 0 and would report a hang at once if no step had been counted
        // yet.
        ++stepsBegun;
        // GetCurrentThread gives a pseudo-handle that would mean the watcher itself when used
        // there, so a real handle is opened.
        std::thread(WatchForHang, ::OpenThread(THREAD_ALL_ACCESS, FALSE, ::GetCurrentThreadId())).detach();
    });
}

}  // namespace lingotrove::test
