/*
 * Shows message boxes whose caption and buttons are translated, all through one form class. The
 * functions without a position pass `kCentred` to those with one, which build the form and run it.
 * The two families differ only in `MessageText`, which decides whether the message itself is
 * translated too.
 */
#include "dialogs/forms/message_box.h"

#include <string>

#include "dialogs/forms/localized_form.h"
#include "platform/base/text.h"
#include "platform/forms/label.h"

namespace lingotrove {
namespace {

// `Execute` looks only at the sign, so any negative value has this effect, while 0 is a real
// position at the edge.
constexpr int kCentred = -1;

enum class MessageText { Translated, AsGiven };

class TQoMessageForm final : public TQoLXForm {
public:
    TQoMessageForm(std::string_view message, std::string_view caption, TMsgDlgType type, TMsgDlgButtons buttons,
                   TQoDictionary* dictionary, MessageText text)
        : TQoLXForm(dictionary) {
        // The base constructor has already run the translator where there is a dictionary, so its
        // state can be asked here. A message to be shown as given, or a translator that is not
        // bound, goes on without a dictionary.
        const bool translated = text == MessageText::Translated && m_translator.State().Has(qotsBound);
        const std::string shown = QoTranslate(translated ? m_translator.Dictionary() : nullptr, message);
        const TLabel& label = BuildMessageDialog(*this, {message, shown, caption, type, buttons});
        if (text == MessageText::AsGiven) {
            // `Translate` below goes over the captions of the form and would take the message
            // label along. Only that label's caption is held back; the title and the buttons still
            // get translated. The handler has to be in place before that call, and it refers to
            // the label, which must live as long as the handler can run.
            m_translator.OnRestrictProperty = [&label](auto&, TObject& object, std::string_view name, bool& translate) {
                translate = &object != &label || !SameText(name, "Caption");
            };
        }
        Translate();
        // Translated captions can differ in width from the original ones, so the buttons are
        // arranged only after the translation.
        ArrangeMessageButtons(*this);
    }

    std::string_view ClassName() const override { return "TQoMessageForm"; }

    TModalResult Execute(int helpContext, int x, int y) {
        HelpContext = helpContext;
        // Each axis is decided by itself: with x = -1 and y = 40 the form keeps its left edge and
        // moves its top to 40.
        SetBounds({x >= 0 ? x : Left(), y >= 0 ? y : Top(), Width(), Height()});
        return ShowModal();
    }
};

}  // namespace

TModalResult QoMessageBoxPos(std::string_view message, std::string_view caption, TMsgDlgType type,
                             TMsgDlgButtons buttons, int helpContext, int x, int y, TQoDictionary* dictionary) {
    TQoMessageForm form(message, caption, type, buttons, dictionary, MessageText::Translated);
    return form.Execute(helpContext, x, y);
}

TModalResult QoMessageBox(std::string_view message, std::string_view caption, TMsgDlgType type, TMsgDlgButtons buttons,
                          int helpContext, TQoDictionary* dictionary) {
    return QoMessageBoxPos(message, caption, type, buttons, helpContext, kCentred, kCentred, dictionary);
}

TModalResult QoMessageBoxPosEx(std::string_view message, std::string_view caption, TMsgDlgType type,
                               TMsgDlgButtons buttons, int helpContext, int x, int y, TQoDictionary* dictionary) {
    TQoMessageForm form(message, caption, type, buttons, dictionary, MessageText::AsGiven);
    return form.Execute(helpContext, x, y);
}

TModalResult QoMessageBoxEx(std::string_view message, std::string_view caption, TMsgDlgType type,
                            TMsgDlgButtons buttons, int helpContext, TQoDictionary* dictionary) {
    return QoMessageBoxPosEx(message, caption, type, buttons, helpContext, kCentred, kCentred, dictionary);
}

void QoShowMessagePos(std::string_view message, int x, int y, TQoDictionary* dictionary) {
    QoMessageBoxPos(message, "", mtCustom, {mbOK}, 0, x, y, dictionary);
}

void QoShowMessage(std::string_view message, TQoDictionary* dictionary) {
    QoShowMessagePos(message, kCentred, kCentred, dictionary);
}

}  // namespace lingotrove
