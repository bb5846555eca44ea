#pragma once

#include <windows.h>

#include <commdlg.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dialogs/common/dialog_hook.h"
#include "platform/components/component.h"

namespace lingotrove {

class TQoDictionary;

enum TQoDialogPosition : std::uint8_t { qodpParent, qodpCenter };
constexpr auto MemberNames(TQoDialogPosition) {
    return std::array{"qodpParent", "qodpCenter"};
}
using TQoDialogPositions = Set<TQoDialogPosition>;

/// One of the system's dialogs as a component: set its properties, call `Execute`, and read the results.
class TQoCommonDialog : public TComponent {
public:
    std::string_view ClassName() const override { return "TQoCommonDialog"; }
    const PropertyTable& Properties() const override;

    /// Shows the dialog in the language of the named dictionary, else of `Dictionary`, else of the default one, and
    /// tells whether the user confirmed it. A handler may destroy the component, which counts as cancelling.
    bool Execute();

    /// The window of the dialog's hook while it is shown, and otherwise null.
    HWND Handle() const { return m_handle; }

    /// Each of these sets the other too, except that a name outlives its dictionary.
    TQoDictionary* Dictionary() const;
    void SetDictionary(TQoDictionary* dictionary);
    const std::string& DictionaryName() const { return m_dictionaryName; }
    void SetDictionaryName(std::string_view name);

    bool Ctl3D = true;

    /// The topic that the Help button shows.
    int HelpContext = 0;

    /// With `qodpParent` the dialog is centred over `Parent`, or else over an owner that has a window.
    TQoDialogPositions Positions{qodpParent, qodpCenter};
    Weak<TWinControl> Parent;

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

protected:
    /// One of the functions of system_dialogs.h.
    template <typename Record>
    using DialogFunction = BOOL (*)(Record& record, TQoDictionary* dictionary, bool center, HWND parent);

    /// Makes the system's record, with `hook` in it, has `TaskModalDialog` show it, and takes the results.
    virtual bool Show(HookProcedure hook) = 0;

    /// Gives the record its owner and shows the dialog while the thread's other windows are disabled. When the result
    /// is false, the component may be gone.
    template <typename Record>
    bool TaskModalDialog(DialogFunction<Record> function, Record& record) {
        record.hwndOwner = OwnerWindow();
        return RunModally(
            [&](HWND parent) { return function(record, Dictionary(), Positions.Has(qodpCenter), parent); });
    }

    /// Gets the dialog's messages, and answers as a hook does.
    virtual UINT_PTR WndProc(const TMessage& message);
    virtual bool WantsCtl3D() const { return Ctl3D; }

private:
    static HWND OwnerWindow();
    void ResolveDictionary();
    HWND ParentWindow() const;
    bool RunModally(const std::function<BOOL(HWND parent)>& show);

    HWND m_handle = nullptr;
    Weak<TQoDictionary> m_dictionary;
    std::string m_dictionaryName;
};

/// Whether a message is a notification that an item of the dialog sends as a command.
inline bool IsCommand(const TMessage& message, int item, int notification) {
    return message.Id == WM_COMMAND && LOWORD(message.WParam) == item && HIWORD(message.WParam) == notification;
}

}  // namespace lingotrove
