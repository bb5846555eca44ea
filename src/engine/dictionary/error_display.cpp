#include "engine/dictionary/error_display.h"

#include "engine/dictionary/dictionary.h"
#include "engine/dictionary/registry.h"
#include "platform/base/guard.h"
#include "platform/forms/message_dialog.h"

namespace lingotrove {

std::string DisplayedMessage(const std::exception& error) {
    std::string message = error.what();
    if (QoIsDefaultDictionaryOpen()) {
        Guard([&] { message = QoDefaultDictionary()->Translate(message); });
    }
    // The second byte of a double-byte character is above the full stop in every code page.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

void QoShowExceptionHandler(TObject* /*sender*/, const std::exception& error) {
    MessageDlg(DisplayedMessage(error), mtError, {mbOK});
}

}  // namespace lingotrove
