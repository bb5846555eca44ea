#include "dialogs/common/system_dialogs.h"

#include <iterator>
#include <vector>

#include "dialogs/common/dialog_translator.h"
#include "platform/base/scope.h"
#include "platform/forms/screen.h"

namespace lingotrove {
namespace {

/// One showing of a dialog: its texts and its place.
struct Showing {
    DialogTranslator translator;
    bool center;
    HWND parent;

    void Place(HWND dialog) const {
        if (center) {
            CenterDialogWindow(dialog, parent);
        }
    }
};

/// What a dialog does with a message that its hook gets for `window`.
using Reaction = void (*)(Showing& showing, HWND window, const TMessage& message);

void ReactAsDialog(Showing& showing, HWND dialog, const TMessage& message) {
    if (message.Id == WM_INITDIALOG) {
        showing.Place(dialog);
    } else if (message.Id == WM_ACTIVATE && LOWORD(message.WParam) == WA_ACTIVE) {
        showing.translator.TranslateDialog(dialog);
    }
}

/// Passes a message on from a subclass procedure, which leaves its window with the last one.
LRESULT PassOn(SUBCLASSPROC procedure, HWND window, const TMessage& message) {
    if (message.Id == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, procedure, 0);
    }
    return ::DefSubclassProc(window, message.Id, message.WParam, message.LParam);
}

LRESULT CALLBACK AnswerTooltips(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR translator) noexcept {
    NMHDR* const notification = NotificationOf({message, wParam, lParam});
    if (!notification || notification->code != TTN_NEEDTEXTW) {
        return PassOn(AnswerTooltips, dialog, {message, wParam, lParam});
    }
    auto& request = *reinterpret_cast<NMTTDISPINFOW*>(notification);
    Guard([&] { reinterpret_cast<DialogTranslator*>(translator)->TranslateTooltip(request); });
    return 0;
}

LRESULT CALLBACK KeepCaption(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) noexcept {
    return message == WM_SETTEXT ? TRUE : PassOn(KeepCaption, button, {message, wParam, lParam});
}

/// Asks for a button, since the toolbar can have the same identifier.
HWND FindOkButton(HWND dialog) {
    HWND button = nullptr;
    do {
        button = ::FindWindowExA(dialog, button, WC_BUTTONA, nullptr);
    } while (button && ::GetDlgCtrlID(button) != IDOK);
    return button;
}

/// An explorer-style dialog is the parent of the window that its hook works for.
template <bool saving>
void ReactAsExplorer(Showing& showing, HWND window, const TMessage& message) {
    const NMHDR* const notification = NotificationOf(message);
    if (!notification) {
        return;
    }
    HWND dialog = ::GetParent(window);
    if (notification->code == CDN_INITDONE) {
        showing.Place(dialog);
    }
    if ((saving || notification->code == CDN_FOLDERCHANGE) && showing.translator.HasDictionary()) {
        showing.translator.TranslateDialog(dialog);
        ::SetWindowSubclass(dialog, AnswerTooltips, 0, reinterpret_cast<DWORD_PTR>(&showing.translator));
        if (saving) {
            // The system renames the button, in its own language, whenever a folder is selected or deselected.
            ::SetWindowSubclass(FindOkButton(dialog), KeepCaption, 0, 0);
        }
    }
}

/// Calls the system with a hook of its own in the place of the record's, which it passes every message on to.
template <typename Record>
BOOL Show(BOOL(WINAPI* show)(Record*), Record& record, HookProcedure Record::*slot, DWORD enableHook, Showing showing,
          Reaction react = ReactAsDialog) {
    const HookProcedure next = record.*slot;
    const DialogHook hook(DialogHook::Kind::Translation, [&](HWND window, const TMessage& message) {
        react(showing, window, message);
        return next ? next(window, message.Id, message.WParam, message.LParam) : 0;
    });
    const ScopeExit unhook([&] { record.*slot = next; });
    record.*slot = hook.Procedure();
    record.Flags |= enableHook;
    return show(&record);
}

/// Windows calls the set-up hook of a set-up dialog, and Wine its print hook.
BOOL WINAPI PrintSetupDlg(PRINTDLGA* record) {
    PRINTDLGA hookedTwice = *record;
    hookedTwice.Flags |= PD_ENABLEPRINTHOOK;
    hookedTwice.lpfnPrintHook = record->lpfnSetupHook;
    const BOOL confirmed = ::PrintDlgA(&hookedTwice);

    hookedTwice.Flags &= record->Flags | ~PD_ENABLEPRINTHOOK;
    hookedTwice.lpfnPrintHook = record->lpfnPrintHook;
    *record = hookedTwice;
    return confirmed;
}

struct FileDialogKind {
    const char* title;
    std::span<const Caption> oldCaptions;
    std::span<const Caption> explorerCaptions;
    Reaction explorerReaction;
};

constexpr FileDialogKind kOpenDialog{"Open", kOldOpenCaptions, kExplorerOpenCaptions, ReactAsExplorer<false>};
constexpr FileDialogKind kSaveDialog{"Save As", kOldSaveCaptions, kExplorerSaveCaptions, ReactAsExplorer<true>};

BOOL ShowFileDialog(decltype(&::GetOpenFileNameA) show, const FileDialogKind& kind, OPENFILENAMEA& record,
                    TQoDictionary* dictionary, bool center, HWND parent) {
    const char* const title = record.lpstrTitle && *record.lpstrTitle ? record.lpstrTitle : kind.title;
    const bool explorer = (record.Flags & OFN_EXPLORER) != 0;
    return Show(show, record, &OPENFILENAMEA::lpfnHook, OFN_ENABLEHOOK,
                {{dictionary, title, explorer ? kind.explorerCaptions : kind.oldCaptions}, center, parent},
                explorer ? kind.explorerReaction : ReactAsDialog);
}

}  // namespace

BOOL QoGetOpenFileName(OPENFILENAMEA& record, TQoDictionary* dictionary, bool center, HWND parent) {
    return ShowFileDialog(::GetOpenFileNameA, kOpenDialog, record, dictionary, center, parent);
}

BOOL QoGetSaveFileName(OPENFILENAMEA& record, TQoDictionary* dictionary, bool center, HWND parent) {
    return ShowFileDialog(::GetSaveFileNameA, kSaveDialog, record, dictionary, center, parent);
}

BOOL QoChooseColor(CHOOSECOLORA& record, TQoDictionary* dictionary, bool center, HWND parent) {
    return Show(::ChooseColorA, record, &CHOOSECOLORA::lpfnHook, CC_ENABLEHOOK,
                {{dictionary, "Color", kColorCaptions}, center, parent});
}

BOOL QoChooseFont(CHOOSEFONTA& record, TQoDictionary* dictionary, bool center, HWND parent) {
    return Show(::ChooseFontA, record, &CHOOSEFONTA::lpfnHook, CF_ENABLEHOOK,
                {{dictionary, "Font", kFontCaptions}, center, parent});
}

BOOL QoPrintDlg(PRINTDLGA& record, TQoDictionary* dictionary, bool center, HWND parent) {
    if (record.Flags & PD_PRINTSETUP) {
        return Show(PrintSetupDlg, record, &PRINTDLGA::lpfnSetupHook, PD_ENABLESETUPHOOK,
                    {{dictionary, "Print Setup", kPrintSetupCaptions}, center, parent});
    }
    return Show(::PrintDlgA, record, &PRINTDLGA::lpfnPrintHook, PD_ENABLEPRINTHOOK,
                {{dictionary, "Print", kPrintCaptions}, center, parent});
}

BOOL QoPageSetupDlg(PAGESETUPDLGA& record, TQoDictionary* dictionary, bool center, HWND parent) {
    std::vector<Caption> captions(std::begin(kPageSetupCaptions), std::end(kPageSetupCaptions));
    captions.push_back(record.Flags & PSD_INHUNDREDTHSOFMILLIMETERS ? kMillimeterMarginsCaption : kInchMarginsCaption);
    return Show(::PageSetupDlgA, record, &PAGESETUPDLGA::lpfnPageSetupHook, PSD_ENABLEPAGESETUPHOOK,
                {{dictionary, "Page Setup", captions}, center, parent});
}

void CenterDialogWindow(HWND dialog, HWND parent) {
    RECT area{0, 0, Screen().Width(), Screen().Height()};
    if (parent) {
        ::GetWindowRect(parent, &area);
    }
    RECT bounds{};
    ::GetWindowRect(dialog, &bounds);
    const int left = area.left + ((area.right - area.left) - (bounds.right - bounds.left)) / 2;
    const int top = area.top + ((area.bottom - area.top) - (bounds.bottom - bounds.top)) / 2;
    ::SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace lingotrove
