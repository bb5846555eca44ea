/*
 * Runs a system dialog for a component that may be destroyed by its own handlers meanwhile.
 * Execute settles the dictionary, installs a hook and calls the derived class's Show, which comes
 * back through TaskModalDialog to RunModally. The hook records the dialog's window and passes its
 * messages to WndProc, which fires the events. Weak references tell each step whether the
 * component still exists.
 */
#include "dialogs/common/common_dialog.h"

#include <optional>

#include "dialogs/common/registered_names.h"
#include "engine/dictionary/dictionary.h"
#include "engine/dictionary/registry.h"
#include "platform/base/event.h"
#include "platform/base/floating_point.h"
#include "platform/base/process_wide.h"
#include "platform/base/scope.h"
#include "platform/components/properties.h"
#include "platform/forms/application.h"
#include "platform/forms/ctl3d.h"
#include "platform/forms/task_modal.h"

namespace lingotrove {

const PropertyTable& TQoCommonDialog::Properties() const {
    static const PropertyTable table = TComponent::Properties().With({
        Published("Ctl3D", &TQoCommonDialog::Ctl3D).Default(true),
        Published("HelpContext", &TQoCommonDialog::HelpContext).Default(0),
        Published("Positions", &TQoCommonDialog::Positions),
        Published("DictionaryName", &TQoCommonDialog::DictionaryName, &TQoCommonDialog::SetDictionaryName),
    });
    return table;
}

bool TQoCommonDialog::Execute() {
    const FloatingPointScope floatingPoint;
    ResolveDictionary();

    const Weak self(this);
    // Keeps the previous handle, so that an Execute called from within another restores the outer
    // dialog's window when it ends.
    const ScopeExit forgetWindow([&, outer = m_handle] {
        if (self) {
            m_handle = outer;
        }
    });
    // Must be declared before the hook: locals are destroyed in reverse order, so the handler is
    // gone before the scope that it fills.
    std::optional<Ctl3DScope> look;
    const DialogHook hook(DialogHook::Kind::Component, [&](HWND window, const TMessage& message) -> UINT_PTR {
        if (self && message.Id == WM_INITDIALOG) {
            m_handle = window;
            if (WantsCtl3D()) {
                look.emplace(window);
            }
        }
        // The weak reference is tested first, because m_handle cannot be read once the component
        // is gone. Messages of other windows are answered with 0.
        return self && window == m_handle ? WndProc(message) : 0;
    });
    return Show(hook.Procedure());
}

TQoDictionary* TQoCommonDialog::Dictionary() const {
    return m_dictionary.Get();
}

void TQoCommonDialog::SetDictionary(TQoDictionary* dictionary) {
    m_dictionary = dictionary;
    // With null the name stays, so the next Execute can look for a dictionary of that name again.
    if (dictionary) {
        m_dictionaryName = dictionary->DictionaryName;
    }
}

void TQoCommonDialog::SetDictionaryName(std::string_view name) {
    // Setting the same name again keeps the current dictionary, which matters when several bear
    // that name.
    if (name != m_dictionaryName) {
        m_dictionary = Dictionaries().FindByName(name);
        m_dictionaryName = name;
    }
}

// A handler may destroy the component, so nothing here touches a member after an event was fired.
UINT_PTR TQoCommonDialog::WndProc(const TMessage& message) {
    if (message.Id == WM_INITDIALOG) {
        Fire(OnShow, *this);
    } else if (message.Id == WM_DESTROY) {
        Fire(OnClose, *this);
    }
    return 0;
}

HWND TQoCommonDialog::OwnerWindow() {
    return Application().Handle();
}

void TQoCommonDialog::ResolveDictionary() {
    // Names need not be unique, so a dictionary that bears the name is not given up for an older one that does too.
    if (!m_dictionaryName.empty() && !(m_dictionary && m_dictionary->DictionaryName == m_dictionaryName)) {
        m_dictionary = Dictionaries().FindByName(m_dictionaryName);
    }
    // Reached without a dictionary if no name is set and none was assigned, or if the lookup by
    // name failed.
    if (!m_dictionary) {
        m_dictionary = QoDefaultDictionary();
    }
}

HWND TQoCommonDialog::ParentWindow() const {
    // The cast gives null for an owner that is not a window control, and the application's window
    // is then used.
    TWinControl* const parent = Parent ? Parent.Get() : dynamic_cast<TWinControl*>(Owner());
    return parent && Positions.Has(qodpParent) ? parent->Handle() : OwnerWindow();
}

bool TQoCommonDialog::RunModally(const std::function<BOOL(HWND parent)>& show) {
    const Weak self(this);
    const auto showHelp = [&](UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
        // The component is tested before HelpContext is read, and a topic of 0 means that there is
        // no help to show.
        const bool asked =
            message == ProcessWide<RegisteredDialogNames>::Get().HelpMessage() && self && HelpContext != 0;
        if (asked) {
            Application().HelpContext(HelpContext);
        }
        return asked;
    };

    bool confirmed = false;
    {
        // The inner block ends the modal state and takes the help hook out before the result is
        // returned.
        const TaskModalScope modal;
        const ScopedValue helpHook(Application().WindowHook, showHelp);
        confirmed = show(ParentWindow());
    }
    // A confirmed dialog still counts as cancelled if the component is gone, which keeps Show from
    // writing results into it.
    return confirmed && self;
}

}  // namespace lingotrove
