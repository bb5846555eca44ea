#include <windows.h>

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Tests that run side by side would take the focus from each other on a shared desktop.
    if (!std::getenv("LINGOTROVE_PICTURES")) {
        const std::string name = "tests" + std::to_string(::GetCurrentProcessId());
        ::SetThreadDesktop(::CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr));
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
