#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lingotrove::test {

/// Plays the user of a modal window. While it lives, the next top-level window that the thread shows is handed to
/// `act` from a timer, once. A window that `act` leaves open is closed, and the test fails if none ever appeared.
/// For a window that `act` opens, make another inside it; several side by side take their turns in order.
class [[nodiscard]] OnNextWindow {
public:
    explicit OnNextWindow(std::function<void(HWND window)> act);
    OnNextWindow(const OnNextWindow&) = delete;
    OnNextWindow& operator=(const OnNextWindow&) = delete;
    ~OnNextWindow();

private:
    enum class Stage { Waiting, Acting, Acted, Done };

    static void CALLBACK Poll(HWND, UINT, UINT_PTR timer, DWORD);
    static OnNextWindow* NextInTurn();
    void ActOnNewWindow();
    void CloseIfOpen();

    std::function<void(HWND)> m_act;
    std::vector<HWND> m_known;
    UINT_PTR m_timer;
    HWND m_window = nullptr;
    Stage m_stage = Stage::Waiting;
};

/// Closes the message boxes that `action` shows, and gives each as "caption: text".
std::vector<std::string> MessageBoxesOf(const std::function<void()>& action);

/// The thread's visible windows that have a caption.
std::vector<HWND> ShownWindows();

/// Handles the messages that are waiting, as a host's plain loop does.
void PumpMessages();

std::string TextOf(HWND window);
std::string ClassOf(HWND window);

/// In the parent's client area for a child, else on the screen.
RECT BoundsOf(HWND window);

/// The windows at any depth below `parent` that are not hidden, in tab order, and the texts of those that have one.
std::vector<HWND> ChildrenOf(HWND parent);
std::vector<std::string> TextsOf(HWND parent);

/// The one of them with a text, or the nth of a class. The test fails when there is none.
HWND FindChild(HWND parent, std::string_view text);
HWND FindChildOfClass(HWND parent, std::string_view className, int index = 0);

/// The lines of a list box or a combo box.
std::vector<std::string> LinesOf(HWND list);

/// Chooses a line of a list box or a combo box and tells the parent, as a click does.
void ChooseLine(HWND list, int index);

/// Types over the text of an edit.
void Type(HWND edit, const std::string& text);

/// Clicks the button with a text; returns when its handler has run.
void PressButton(HWND parent, std::string_view text);

/// Presses a key, or Alt with a letter, in the focused window; returns when the window has handled it.
void PressKey(UINT key, bool shift = false);
void PressAlt(char letter);

}  // namespace lingotrove::test
