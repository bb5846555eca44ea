/*
 * Runs an open dialog set up from the caller's folder, filter and current name, and copies the
 * chosen name back after the user confirms.
 */
#include "controls/pages/browse_file.h"

#include "dialogs/common/file_dialogs.h"
#include "dialogs/common/system_dialogs.h"

namespace lingotrove {
namespace {

constexpr int kBrowseHelpContext = 1;

/// Keeps the system's texts: the dictionaries that exist are those of the program being designed.
class PlainOpenDialog final : public TQoOpenDialog {
    DialogFunction<OPENFILENAMEA> SystemDialog() const override {
        return [](OPENFILENAMEA& record, TQoDictionary* /*dictionary*/, bool center, HWND parent) {
            // The null stands in for the dictionary that the dialog passes, so no translation
            // reaches the call.
            return QoGetOpenFileName(record, nullptr, center, parent);
        };
    }
};

}  // namespace

bool QoBrowseFile(std::string_view initialDir, std::string_view filter, std::string& fileName) {
    PlainOpenDialog dialog;
    // The name goes in before Execute, so that the dialog starts from the caller's present file.
    dialog.SetFileName(fileName);
    dialog.Filter = filter;
    dialog.SetInitialDir(initialDir);
    dialog.HelpContext = kBrowseHelpContext;
    dialog.Options = {ofHideReadOnly, ofShowHelp, ofFileMustExist};
    if (!dialog.Execute()) {
        return false;
    }
    fileName = dialog.FileName();
    return true;
}

}  // namespace lingotrove
