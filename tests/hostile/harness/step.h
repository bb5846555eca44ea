#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace lingotrove::test {

/// Names what is being tried, for as long as it lives. A failed expectation, a crash and a hang all report the
/// steps that they happen in.
class [[nodiscard]] Step {
public:
    explicit Step(const std::string& input);
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

private:
    testing::ScopedTrace m_trace;
};

/// From now on a crash of the calling thread, or a step that never ends, prints the steps and ends the process. It
/// also prints the places in `library` that are on the stack, for `i686-w64-mingw32-addr2line -fCe lingotrove.ocx`.
void ReportFaults(HMODULE library);

}  // namespace lingotrove::test
