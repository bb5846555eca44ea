#include "platform/base/window_info.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/handles.h"

namespace lingotrove::test {
namespace {

constexpr RECT kItem{100, 10, 150, 30};
constexpr LONG kEdge = 400;

TEST(WindowInfo, AnItemReachesTheNextOnItsRowTheFrameThatHoldsItAndTheEdge) {
    const LONG frame = ::GetSystemMetrics(SM_CXEDGE);
    struct Case {
        const char* layout;
        std::vector<Neighbour> neighbours;
        LONG reach;
    };
    const Case cases[] = {
        {"alone", {}, kEdge},
        {"beside", {{{200, 10, 260, 30}}}, 200},
        {"beside, lower", {{{200, 25, 260, 45}}}, 200},
        {"beside, higher", {{{200, 0, 260, 11}}}, 200},
        {"below", {{{200, 30, 260, 50}}}, kEdge},
        {"above", {{{120, 0, 260, 10}}}, kEdge},
        {"wholly to the left", {{{0, 10, 100, 30}}}, kEdge},
        {"already covered", {{{120, 10, 260, 30}}}, 120},
        {"covering it from the left", {{{60, 20, 260, 40}}}, 60},
        {"the nearest of several", {{{300, 10, 320, 30}}, {{220, 0, 240, 90}}, {{0, 0, 350, 100}, true}}, 220},
        {"in a group box", {{{50, 0, 300, 100}, true}}, 300 - frame},
        {"on a group box's top line", {{{80, 20, 320, 100}, true}}, 320 - frame},
        {"on a list's top line", {{{80, 20, 320, 100}}}, 80},
        {"a group box beside", {{{260, 0, 390, 100}, true}}, 260},
        {"a group box it sticks out of", {{{120, 0, 390, 100}, true}}, 120},
        {"inside another window", {{{0, 0, 350, 200}}}, 350 - frame},
        {"a group box past the edge", {{{50, 0, 500, 100}, true}}, kEdge},
    };
    for (const auto& [layout, neighbours, reach] : cases) {
        EXPECT_EQ(ReachBeside(kItem, neighbours, kEdge), reach) << layout;
    }
}

TEST(WindowInfo, AChildIsHeldBackByItsVisibleSiblingsInLeftToRightAndMirroredParents) {
    for (const DWORD layout : {0UL, static_cast<unsigned long>(WS_EX_LAYOUTRTL)}) {
        const UniqueWindow parent(
            ::CreateWindowExA(layout, "Static", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr));
        const auto child = [&](const char* windowClass, DWORD style, RECT bounds) {
            return ::CreateWindowExA(0, windowClass, "", WS_CHILD | style, bounds.left, bounds.top,
                                     bounds.right - bounds.left, bounds.bottom - bounds.top, parent.get(), nullptr,
                                     nullptr, nullptr);
        };
        const HWND label = child("Static", WS_VISIBLE, {10, 10, 60, 30});
        const HWND check = child("Button", WS_VISIBLE | BS_AUTOCHECKBOX, {20, 50, 80, 70});
        child("Edit", WS_VISIBLE, {100, 20, 200, 40});
        child("Edit", 0, {70, 50, 200, 70});
        child("Button", WS_VISIBLE | BS_GROUPBOX, {10, 40, 250, 90});

        EXPECT_EQ(WidestBeside(label), 90) << layout;
        EXPECT_EQ(WidestBeside(check), 230 - ::GetSystemMetrics(SM_CXEDGE)) << layout;
        EXPECT_EQ(WidestBeside(child("Static", WS_VISIBLE, {260, 150, 280, 170})), 40) << layout;
        EXPECT_EQ(WidestBeside(parent.get()), std::numeric_limits<int>::max()) << layout;
    }
}

}  // namespace
}  // namespace lingotrove::test
