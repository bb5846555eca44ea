/*
 * Lets a test act as the user of windows on its own thread. Code that opens a modal window blocks
 * the test, so `OnNextWindow` sets a thread timer beforehand, and the modal loop itself dispatches
 * the ticks to `Poll`. Each user waits for a new window, acts on it and on a later tick closes it
 * if it is still open. The shared list `users` decides whose turn it is. The other functions read
 * windows and send them input, mostly by messages that return when they have been handled.
 */
#include "support/gui.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <utility>

#include <gtest/gtest.h>

namespace lingotrove::test {
namespace {

constexpr UINT kPollMilliseconds = 20;

/// Those that live, the oldest first.
std::vector<OnNextWindow*> users;

bool IsComboBox(HWND window) {
    return ::lstrcmpiA(ClassOf(window).c_str(), "ComboBox") == 0;
}

// Windows sends no notification when a selection is set by message, so the caller has to tell the
// parent itself.
void TellParent(HWND control, WORD code) {
    ::SendMessageA(::GetParent(control), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), code),
                   reinterpret_cast<LPARAM>(control));
}

/// Hands a message to the focused window the way the loop that is running would.
void Deliver(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND target = ::GetFocus() ? ::GetFocus() : ::GetActiveWindow();
    MSG delivered{target, message, wParam, lParam, 0, {}};
    HWND root = ::GetAncestor(target, GA_ROOT);
    // In a standard dialog, whose class is "#32770", `IsDialogMessageA` handles Enter, Esc and the
    // Alt letters. A message that it has taken must not be dispatched again.
    if (ClassOf(root) != "#32770" || !::IsDialogMessageA(root, &delivered)) {
        ::DispatchMessageA(&delivered);
    }
}

/// The message boxes that `MessageBoxesOf` has closed.
std::vector<std::string> closedBoxes;

LRESULT CALLBACK CloseMessageBox(int code, WPARAM window, LPARAM data) {
    const auto box = reinterpret_cast<HWND>(window);
    if (code == HCBT_ACTIVATE && ::GetDlgItem(box, IDOK)) {
        // The text is the second static control; the first holds the icon.
        const HWND text = ::FindWindowExA(box, ::FindWindowExA(box, nullptr, "Static", nullptr), "Static", nullptr);
        // The texts are read while the box still exists. The OK command is posted, not sent, so
        // that the box finishes its activation before it closes.
        closedBoxes.push_back(TextOf(box) + ": " + TextOf(text));
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    return ::CallNextHookEx(nullptr, code, window, data);
}

// Changes the key table of this thread only, which is where `GetKeyState` looks. The table is read
// first so that the other keys keep their state.
void HoldKey(UINT key, bool down) {
    std::array<BYTE, 256> keys{};
    ::GetKeyboardState(keys.data());
    keys.at(key) = down ? 0x80 : 0;
    ::SetKeyboardState(keys.data());
}

}  // namespace

OnNextWindow::OnNextWindow(std::function<void(HWND)> act)
    : m_act(std::move(act)), m_known(ShownWindows()), m_timer(::SetTimer(nullptr, 0, kPollMilliseconds, Poll)) {
    users.push_back(this);
}

OnNextWindow::~OnNextWindow() {
    ::KillTimer(nullptr, m_timer);
    std::erase(users, this);
    EXPECT_NE(m_stage, Stage::Waiting) << "No window appeared";
}

void CALLBACK OnNextWindow::Poll(HWND, UINT, UINT_PTR timer, DWORD) {
    // `KillTimer` does not remove a tick that is already queued, so one can arrive for a user that
    // is gone; it finds no entry and is ignored.
    const auto user = std::ranges::find(users, timer, &OnNextWindow::m_timer);
    if (user == users.end()) {
        return;
    }
    OnNextWindow& self = **user;
    if (self.m_stage == Stage::Acted) {
        self.CloseIfOpen();
    } else if (&self == NextInTurn()) {
        self.ActOnNewWindow();
    }
}

OnNextWindow* OnNextWindow::NextInTurn() {
    // Those that were made inside an action come before those that were waiting already.
    const auto acting = std::ranges::find(users.rbegin(), users.rend(), Stage::Acting, &OnNextWindow::m_stage);
    // `base()` is the place just after the newest user that is acting. If none is acting it is the
    // start of the list, and the oldest one waiting is next.
    const auto next = std::ranges::find(acting.base(), users.end(), Stage::Waiting, &OnNextWindow::m_stage);
    return next == users.end() ? nullptr : *next;
}

void OnNextWindow::ActOnNewWindow() {
    for (HWND window : ShownWindows()) {
        // A window belongs to one user until that user is done. After that its handle no longer
        // counts as taken, since Windows may give the same value to a new window.
        const bool taken = std::ranges::any_of(
            users, [&](const OnNextWindow* user) { return user->m_window == window && user->m_stage != Stage::Done; });
        if (taken || std::ranges::count(m_known, window) > 0) {
            continue;
        }
        m_window = window;
        // Set before the call, because the action may run a message loop of its own, in which this
        // timer goes on ticking; the user must not act a second time.
        m_stage = Stage::Acting;
        try {
            m_act(window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        m_stage = Stage::Acted;
        return;
    }
}

void OnNextWindow::CloseIfOpen() {
    // A window that is disabled waits for another that it has opened.
    if (::IsWindowVisible(m_window) && !::IsWindowEnabled(m_window)) {
        return;
    }
    if (::IsWindowVisible(m_window)) {
        ::SendMessageA(m_window, WM_CLOSE, 0, 0);
    }
    // Also reached without `WM_CLOSE` when the action has closed the window itself.
    m_stage = Stage::Done;
}

std::vector<std::string> MessageBoxesOf(const std::function<void()>& action) {
    // The destructor removes the hook even if the action throws; left in place, it would go on
    // closing the boxes of later tests.
    const struct Hook {
        HHOOK handle;
        ~Hook() { ::UnhookWindowsHookEx(handle); }
    } hook{::SetWindowsHookExA(WH_CBT, &CloseMessageBox, nullptr, ::GetCurrentThreadId())};
    action();
    return std::exchange(closedBoxes, {});
}

std::vector<HWND> ShownWindows() {
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
        // `WS_CAPTION` consists of two bits, one of which is `WS_BORDER`, so a window with a mere
        // border would pass a test for any bit.
        if (::IsWindowVisible(window) && (::GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void PumpMessages() {
    for (MSG message{}; ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

std::string TextOf(HWND window) {
    std::string text(::GetWindowTextLengthA(window) + 1, '\0');
    // The buffer has one character more for the terminator, which this cuts off again.
    text.resize(::GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::string ClassOf(HWND window) {
    std::array<char, 256> name{};
    ::GetClassNameA(window, name.data(), name.size());
    return name.data();
}

RECT BoundsOf(HWND window) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    ::MapWindowPoints(HWND_DESKTOP, ::GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Tests the child's own style and not `IsWindowVisible`, so children count even while
        // their form is hidden. A hidden child is left out with everything inside it.
        if (::GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) {
            children.push_back(child);
            std::ranges::copy(ChildrenOf(child), std::back_inserter(children));
        }
    }
    return children;
}

std::vector<std::string> TextsOf(HWND parent) {
    std::vector<std::string> texts;
    std::ranges::transform(ChildrenOf(parent), std::back_inserter(texts), TextOf);
    std::erase(texts, "");
    return texts;
}

HWND FindChild(HWND parent, std::string_view text) {
    for (HWND child : ChildrenOf(parent)) {
        // The text has to match exactly, with the ampersand of its access key, as in "&Help".
        if (TextOf(child) == text) {
            return child;
        }
    }
    ADD_FAILURE() << "No window reads \"" << text << "\" among " << testing::PrintToString(TextsOf(parent));
    return nullptr;
}

HWND FindChildOfClass(HWND parent, std::string_view className, int index) {
    for (HWND child : ChildrenOf(parent)) {
        // `index` goes down only for windows of the right class, so 0 finds the first of them and
        // 1 the second.
        if (::lstrcmpiA(ClassOf(child).c_str(), std::string(className).c_str()) == 0 && index-- == 0) {
            return child;
        }
    }
    ADD_FAILURE() << "Too few windows of the class " << className;
    return nullptr;
}

std::vector<std::string> LinesOf(HWND list) {
    const bool combo = IsComboBox(list);
    std::vector<std::string> lines(::SendMessageA(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    for (WPARAM index = 0; std::string & line : lines) {
        // Twice the reported length leaves room for the terminator; the count that the second
        // message returns then sets the real length.
        line.resize(2 * ::SendMessageA(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0));
        line.resize(
            ::SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index++, reinterpret_cast<LPARAM>(line.data())));
    }
    return lines;
}

void ChooseLine(HWND list, int index) {
    ::SendMessageA(list, IsComboBox(list) ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
    TellParent(list, IsComboBox(list) ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void Type(HWND edit, const std::string& text) {
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void PressButton(HWND parent, std::string_view text) {
    if (HWND button = FindChild(parent, text)) {
        // The click is sent and returns only when it has been handled, so a button that opens a
        // modal window needs its `OnNextWindow` beforehand.
        EXPECT_TRUE(::IsWindowEnabled(button)) << text << " is disabled";
        ::SendMessageA(button, BM_CLICK, 0, 0);
    }
}

void PressKey(UINT key, bool shift) {
    // Shift is down only while the key is delivered, so that it cannot affect later input.
    HoldKey(VK_SHIFT, shift);
    Deliver(WM_KEYDOWN, key, 1);
    HoldKey(VK_SHIFT, false);
}

void PressAlt(char letter) {
    // The cast keeps a letter above 0x7F from becoming a negative number and then a wrong
    // character code.
    Deliver(WM_SYSCHAR, static_cast<unsigned char>(letter), MAKELPARAM(1, KF_ALTDOWN));
}

}  // namespace lingotrove::test
