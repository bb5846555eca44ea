#include "dialogs/forms/localized_form.h"

#include "engine/dictionary/registry.h"
#include "platform/base/process_wide.h"

namespace lingotrove {

LocalizedFormSettings& FormSettings() {
    return ProcessWide<LocalizedFormSettings>::Get();
}

TQoLXForm::TQoLXForm(TQoDictionary* dictionary) {
    SetBorderStyle(bsDialog);
    SetFormStyle(FormSettings().AlwaysStayOnTop ? fsStayOnTop : fsNormal);
    m_translator.SetDictionary(dictionary);
    m_translator.Targets.Add({"", "Caption"});

    // Only a form with a window gets the language's font and has its system menu translated.
    Handle();
    Translate();
}

void TQoLXForm::Translate() {
    if (m_translator.Dictionary() || QoDefaultDictionary()) {
        m_translator.Translate();
    }
}

}  // namespace lingotrove
