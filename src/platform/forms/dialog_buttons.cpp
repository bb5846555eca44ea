#include "platform/forms/dialog_buttons.h"

#include "platform/forms/application.h"

namespace lingotrove {

TButton& AddOKButton(TCustomForm& form, const TBounds& bounds) {
    auto& button = form.Add<TButton>({"OKButton", "OK", bounds});
    button.SetDefault(true);
    button.ModalResult = mrOk;
    return button;
}

TButton& AddCancelButton(TCustomForm& form, const TBounds& bounds) {
    auto& button = form.Add<TButton>({"CancelButton", "Cancel", bounds});
    button.Cancel = true;
    button.ModalResult = mrCancel;
    return button;
}

TButton& AddHelpButton(TCustomForm& form, const TBounds& bounds) {
    auto& button = form.Add<TButton>({"HelpButton", "&Help", bounds});
    button.OnClick = [&form](TComponent&) { Application().HelpContext(form.HelpContext); };
    return button;
}

}  // namespace lingotrove
