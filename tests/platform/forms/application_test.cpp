#include "platform/forms/application.h"

#include <optional>

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/module.h"
#include "platform/base/scope.h"
#include "platform/forms/form.h"
#include "platform/forms/window_class.h"
#include "support/gui.h"

namespace lingotrove::test {
namespace {

TEST(Application, ShowsAFailureThatNoHandlerTakes) {
    const OnNextWindow user([](HWND window) {
        EXPECT_THAT(TextsOf(window), testing::Contains("Out of luck"));
        PressButton(window, "OK");
    });
    ReportFailure(nullptr, [] { throw Exception("Out of luck"); });
}

TEST(Application, LetsAHookSeeTheMessagesOfItsWindow) {
    WPARAM seen = 0;
    const ScopedValue hook(Application().WindowHook, [&](UINT message, WPARAM wParam, LPARAM) {
        seen += message == WM_APP ? wParam : 0;
        return message == WM_APP;
    });
    ::SendMessageA(Application().Handle(), WM_APP, 5, 0);
    EXPECT_EQ(seen, 5U);
}

TEST(Application, RecreatesOnlyAMaximizedMdiChild) {
    static int requests = 0;
    WNDCLASSA childClass{};
    childClass.lpszClassName = "Document";
    childClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK {
        requests += message == CM_RECREATEWND ? 1 : 0;
        return ::DefMDIChildProcA(window, message, wParam, lParam);
    };
    ::RegisterClassA(&childClass);
    TForm frame;
    frame.Show();
    CLIENTCREATESTRUCT creation{};
    HWND client = ::CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, frame.Handle(), nullptr,
                                    nullptr, &creation);
    HWND child = ::CreateMDIWindowA("Document", "", WS_VISIBLE, 5, 5, 150, 100, client, nullptr, 0);
    Application().MainWindow = frame.Handle();

    Application().RecreateMaximizedMdiChild();
    EXPECT_EQ(requests, 0);
    ::ShowWindow(child, SW_MAXIMIZE);
    Application().RecreateMaximizedMdiChild();
    EXPECT_EQ(requests, 1);
}

TEST(PlainWindowClass, IsRegisteredNoLongerThanItLives) {
    WNDCLASSA found{};
    std::optional<PlainWindowClass> windowClass(std::in_place);
    const char* name = windowClass->Name();
    EXPECT_TRUE(::GetClassInfoA(ThisModule(), name, &found));
    windowClass.reset();
    EXPECT_FALSE(::GetClassInfoA(ThisModule(), name, &found));
}

}  // namespace
}  // namespace lingotrove::test
