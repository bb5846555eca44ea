#pragma once

#include <string>
#include <string_view>

#include "platform/forms/edit.h"
#include "platform/forms/form.h"

namespace lingotrove {

/// The login form. It comes up in the language of the default dictionary, unless that is being designed.
class TQoPasswordDialog final : public TForm {
public:
    TQoPasswordDialog();

    std::string_view ClassName() const override { return "TQoPasswordDialog"; }

    /// Shows the form modally with the two texts. Tells whether the user confirmed it; only then they are changed.
    bool Execute(std::string& userName, std::string& password);

private:
    void AddLoginBox();
    void AddButtons();
    void Translate();

    TEdit* m_userName = nullptr;
    TEdit* m_password = nullptr;
};

}  // namespace lingotrove
