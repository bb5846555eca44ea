#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <span>
#include <string>

#include "dialogs/common/captions.h"
#include "dialogs/common/dialog_hook.h"
#include "platform/base/object.h"

namespace lingotrove {

class TQoDictionary;

/// Gives one of the system's dialogs its texts in a dictionary's language. A text that cannot be translated, also
/// because there is no dictionary or no longer is, stays as the system has it.
class DialogTranslator {
public:
    /// Captions of the same identifier go, in order, to the items that have it; a single one goes to all of them.
    DialogTranslator(TQoDictionary* dictionary, std::string title, std::span<const Caption> captions);

    bool HasDictionary() const { return static_cast<bool>(m_dictionary); }

    /// The title, the buttons and labels, and the columns of a list of files.
    void TranslateDialog(HWND dialog);
    void TranslateTooltip(NMTTDISPINFOW& request);

private:
    void TranslateWindow(HWND window, const Caption& caption);
    void TranslateColumn(HWND header, WPARAM column);
    void WithDictionary(const std::function<void(TQoDictionary&)>& use);

    Weak<TQoDictionary> m_dictionary;
    std::string m_title;
    std::span<const Caption> m_captions;
    RepeatedWork m_work;
};

}  // namespace lingotrove
