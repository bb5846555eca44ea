#include "controls/dictionaries/dialog_members.h"

#include <string>
#include <string_view>

#include "activex/automation/members.h"
#include "controls/dictionaries/dictionary_dispatch.h"
#include "dialogs/forms/directory_picker.h"
#include "dialogs/forms/input_box.h"
#include "dialogs/forms/language_dialog.h"
#include "dialogs/forms/localized_form.h"
#include "dialogs/forms/message_box.h"

namespace lingotrove {
namespace {

using Engine = TQoDictionary;
using Text = std::string_view;

/// Hands the host what the user confirmed; after a cancel its variable is not touched.
template <typename T>
bool Answer(bool confirmed, ByRef<T> variable, const T& value) {
    if (confirmed) {
        variable.Set(value);
    }
    return confirmed;
}

template <auto Select>
bool Choose(Engine& engine, Text caption, TQoLanguageDialogOptions options, int helpContext, ByRef<int> variable) {
    int choice = 0;
    const bool confirmed = Select(nullptr, engine, caption, options, helpContext, choice);
    return Answer(confirmed, variable, choice);
}

template <auto Show>
TModalResult Ask(Engine& engine, Text message, Text caption, TMsgDlgType type, TMsgDlgButtons buttons, int help) {
    return Show(message, caption, type, buttons, help, &engine);
}

template <auto Show>
TModalResult AskAt(Engine& engine, Text message, Text caption, TMsgDlgType type, TMsgDlgButtons buttons, int help,
                   int x, int y) {
    return Show(message, caption, type, buttons, help, x, y, &engine);
}

std::string InputBox(Engine& engine, Text caption, Text prompt, const std::string& value) {
    return QoInputBox(caption, prompt, value, &engine);
}

bool InputQuery(Engine& engine, Text caption, Text prompt, ByRef<std::string> variable) {
    std::string value = variable.Get();
    const bool confirmed = QoInputQuery(caption, prompt, value, &engine);
    return Answer(confirmed, variable, value);
}

bool SelectDirectory(Engine& engine, ByRef<std::string> variable, TSelectDirOpts options, int helpContext) {
    std::string directory = variable.Get();
    const bool confirmed = QoSelectDirectory(directory, options, helpContext, &engine);
    return Answer(confirmed, variable, directory);
}

}  // namespace

MemberTable WithDialogMembers(const MemberTable& table) {
    constexpr auto staysOnTop = [] { return FormSettings().AlwaysStayOnTop; };
    constexpr auto setStaysOnTop = [](bool onTop) { FormSettings().AlwaysStayOnTop = onTop; };

    return table.With<TQoDictionaryDispatch>({
        Method(43, &Choose<QoSelectLanguage>),
        Method(44, &Choose<QoSelectLocale>),
        Method(45, &Choose<QoSelectSubLanguage>),
        Method(149, &Ask<QoMessageBox>),
        Method(150, &Ask<QoMessageBoxEx>),
        Method(151, &AskAt<QoMessageBoxPos>),
        Method(152, &AskAt<QoMessageBoxPosEx>),
        Method(153, [](Engine& engine, Text message) { QoShowMessage(message, &engine); }),
        Method(154, [](Engine& engine, Text message, int x, int y) { QoShowMessagePos(message, x, y, &engine); }),
        Method(155, &InputBox),
        Method(156, &InputQuery),
        Method(157, &SelectDirectory),
        Property(201, staysOnTop, setStaysOnTop),
    });
}

}  // namespace lingotrove
