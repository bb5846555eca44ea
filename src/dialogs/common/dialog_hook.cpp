/*
 * Leads the messages of system dialogs to DialogHook objects through one static procedure for each
 * kind. Living hooks stand in a process-wide list, and Find matches a dialog with its hook or lets
 * the newest unclaimed hook take it.
 */
#include "dialogs/common/dialog_hook.h"

#include <utility>

#include "platform/base/guard.h"
#include "platform/base/process_wide.h"
#include "platform/forms/application.h"

namespace lingotrove {

DialogHook::DialogHook(Kind kind, Handler handler) : m_kind(kind), m_handler(std::move(handler)) {
    ProcessWide<DialogHooks>::Get().push_back(this);
}

// TryGet allows for a list that no longer exists.
DialogHook::~DialogHook() {
    if (DialogHooks* const hooks = ProcessWide<DialogHooks>::TryGet()) {
        std::erase(*hooks, this);
    }
}

// The system takes a plain function pointer that cannot carry an object, hence one instance of
// Route for each kind.
HookProcedure DialogHook::Procedure() const {
    switch (m_kind) {
    case Kind::Translation:
        return &Route<Kind::Translation>;
    case Kind::Component:
        return &Route<Kind::Component>;
    default:
        return &Route<Kind::PagePainting>;
    }
}

template <DialogHook::Kind kind>
UINT_PTR CALLBACK DialogHook::Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    UINT_PTR answer = 0;
    // Exceptions must not escape into the system's code that calls this. The root window is looked
    // up because the hook may get a child of the dialog.
    ReportFailure(nullptr, [&] {
        if (const DialogHook* const hook = Find(kind, ::GetAncestor(window, GA_ROOT))) {
            answer = hook->m_handler(window, {message, wParam, lParam});
        }
    });
    return answer;
}

// If hook A has dialog 1 and the newer hook B has none, a message from dialog 2 makes B take
// dialog 2. If B has one already, an unknown dialog gets null.
DialogHook* DialogHook::Find(Kind kind, HWND dialog) {
    DialogHook* newest = nullptr;
    for (DialogHook* const hook : ProcessWide<DialogHooks>::Get()) {
        if (hook->m_kind == kind && hook->m_dialog == dialog) {
            return hook;
        }
        newest = hook->m_kind == kind ? hook : newest;
    }
    if (!newest || newest->m_dialog) {
        return nullptr;
    }
    newest->m_dialog = dialog;
    return newest;
}

void RepeatedWork::Run(const std::function<void()>& work) noexcept {
    Guard(work, [this](const std::exception& error) {
        // The flag is set before the error is shown, so a failure caused by the message box itself
        // stays silent.
        if (!std::exchange(m_reported, true)) {
            Application().HandleException(nullptr, error);
        }
    });
}

NMHDR* NotificationOf(const TMessage& message) {
    return message.Id == WM_NOTIFY ? reinterpret_cast<NMHDR*>(message.LParam) : nullptr;
}

}  // namespace lingotrove
