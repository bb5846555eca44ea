#pragma once

#include <string_view>

#include "engine/translator/translator.h"
#include "platform/forms/form.h"

namespace lingotrove {

/// What holds for every `TQoLXForm` that is made from now on.
struct LocalizedFormSettings {
    bool AlwaysStayOnTop = false;
};

LocalizedFormSettings& FormSettings();

/// A dialog whose captions a translator of its own translates. It starts out in the font of the dictionary's language,
/// so that a layout can be measured in that. Without a dictionary it uses the default one, and without that none.
class TQoLXForm : public TForm {
public:
    explicit TQoLXForm(TQoDictionary* dictionary);

    std::string_view ClassName() const override { return "TQoLXForm"; }

protected:
    /// To be called when the controls are in their places.
    void Translate();

    TQoTranslator& m_translator = Create<TQoTranslator>();
};

}  // namespace lingotrove
