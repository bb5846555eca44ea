#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <vector>

#include "platform/forms/win_control.h"

namespace lingotrove {

/// What the records of all the system's dialogs take as a hook.
using HookProcedure = UINT_PTR(CALLBACK*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Leads the messages of one system dialog to a handler while it lives. The system tells a hook nothing but a window,
/// so a hook takes for its own the first dialog that no other has; a dialog can thus be opened from within another.
///
/// An exception of the handler goes to the application, and the message is answered with 0.
class DialogHook {
public:
    /// A dialog has at most one hook of each kind.
    enum class Kind { Translation, Component, PagePainting };
    using Handler = std::function<UINT_PTR(HWND window, const TMessage& message)>;

    DialogHook(Kind kind, Handler handler);
    DialogHook(const DialogHook&) = delete;
    DialogHook& operator=(const DialogHook&) = delete;
    ~DialogHook();

    /// What to put into the dialog's record.
    HookProcedure Procedure() const;

private:
    template <Kind kind>
    static UINT_PTR CALLBACK Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static DialogHook* Find(Kind kind, HWND dialog);

    Kind m_kind;
    Handler m_handler;
    HWND m_dialog = nullptr;
};

/// The hooks that are alive, the oldest first.
struct DialogHooks : std::vector<DialogHook*> {};

/// Runs work that a dialog repeats whenever it is activated or painted, and tells the application of the first failure
/// alone: the box that reports one has the work done again, and so would never be rid of.
class RepeatedWork {
public:
    void Run(const std::function<void()>& work) noexcept;

private:
    bool m_reported = false;
};

/// The header of a WM_NOTIFY; null for any other message.
NMHDR* NotificationOf(const TMessage& message);

}  // namespace lingotrove
