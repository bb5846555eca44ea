/*
 * Connects three kinds of property page to the controls they edit. For each page, CreateEditForm
 * makes the form and its title, ReadValues fills the form from a control, and WriteValues puts the
 * result into a control and announces the changed property. BeginApply and EndApply hold the work
 * that belongs to a whole apply and not to one control.
 */
#include "controls/pages/pages.h"

#include <optional>
#include <string>
#include <string_view>

#include "activex/automation/late_binding.h"
#include "controls/dictionaries/file_controls.h"
#include "controls/pages/file_name_form.h"
#include "controls/pages/options_form.h"
#include "controls/pages/targets_form.h"
#include "controls/translator/host_translator.h"
#include "controls/translator/translator_control.h"
#include "platform/base/text.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

// A property that cannot be read gives an empty optional, which the pages report as a failed read.
std::optional<std::string> GetText(TOcxControl& control, DISPID id) {
    return DispGet<std::string>(&control.Dispatch(), id);
}

void PutText(TOcxControl& control, DISPID id, std::string_view text) {
    OleCheck(DispInvokePut(&control.Dispatch(), id, {text}));
}

std::string_view FileNameTitle(DISPID id) {
    switch (id) {
    case kLanguageFileNameId:
        return "LanguageFileName";
    case kLocaleFileNameId:
        return "LocaleFileName";
    default:
        return "FileName";
    }
}

// Both the first layout and later reads come through here. Without a control or its component the
// form keeps its present boxes, and the result is false.
bool RefreshForm(TFrmOptionsPropEdit& form, TOcxControl* control, std::string_view property) {
    TComponent* const component = control ? control->Component() : nullptr;
    if (component) {
        form.BuildCheckBoxes(GetSetPropMembers(*component, property), GetSetPropValue(*component, property));
    }
    return component != nullptr;
}

}  // namespace

std::unique_ptr<TForm> TTargetsPropEdit::CreateEditForm(TPageInfo& info) {
    info.Title = "Targets";
    return std::make_unique<TFrmTargetsPropEdit>(*this);
}

bool TTargetsPropEdit::ReadValues(TOcxControl& control) {
    const auto* const translator = control.Component<TQoTranslatorEx>();
    const std::optional<std::string> name = GetText(control, kTargetsId);
    if (!translator || !name) {
        return false;
    }
    auto& form = PageForm<TFrmTargetsPropEdit>();
    // A translator without a table but with a file name starts from an empty table. With neither,
    // the form keeps the table it already has.
    if (const TOlePropertyManager* const table = translator->GetPropertyManager(); table || !name->empty()) {
        form.WorkingTable = table ? *table : TOlePropertyManager();
    }
    // The default setting is a marker and not a path, so the form is given the real name of the
    // default file.
    form.LoadFile(SameText(*name, kDefaultSetting) ? DefaultTargetsFileName() : *name);
    return true;
}

void TTargetsPropEdit::BeginApply() {
    // The table goes into its file once, whatever number of translators takes the name.
    if (!PageForm<TFrmTargetsPropEdit>().OfferToSave()) {
        // This is reached when saving failed. Declining to save counts as success, and the names
        // are still applied.
        throw EOleError(E_FAIL);
    }
}

void TTargetsPropEdit::WriteValues(TOcxControl& control) {
    auto& form = PageForm<TFrmTargetsPropEdit>();
    // An own copy, because GetFileName refers to the live text of the edit.
    const std::string file = form.GetFileName();
    const bool isDefault = SameText(file, DefaultTargetsFileName());
    // The default file is stored as the marker, so the control does not hold the path configured
    // on this machine.
    PutText(control, kTargetsId, isDefault ? kDefaultSetting : file);

    // Where no default file is configured, the translator alone keeps the table. Elsewhere an empty name has just
    // dropped its table, and the one that it uses now is another translator's.
    if (auto* const translator = control.Component<TQoTranslatorEx>(); translator && isDefault && file.empty()) {
        translator->ReplaceTable(form.WorkingTable);
    }
    control.NotifyPropertyChanged(kTargetsId);
}

std::unique_ptr<TForm> TFileOpenPropEdit::CreateEditForm(TPageInfo& info) {
    info.Title = FileNameTitle(Entry().DispID);
    return std::make_unique<TFrmFileNamePropEdit>(*this, Entry().Text);
}

bool TFileOpenPropEdit::ReadValues(TOcxControl& control) {
    const std::optional<std::string> name = GetText(control, Entry().DispID);
    // A failed read clears the edit, so the name from an earlier control does not linger.
    PageForm<TFrmFileNamePropEdit>().SetFileName(name.value_or(""));
    return name.has_value();
}

void TFileOpenPropEdit::WriteValues(TOcxControl& control) {
    PutText(control, Entry().DispID, PageForm<TFrmFileNamePropEdit>().GetFileName());
    control.NotifyPropertyChanged(Entry().DispID);
}

std::unique_ptr<TForm> TOptionsPropEdit::CreateEditForm(TPageInfo& info) {
    info.Title = Entry().Text;
    auto form = std::make_unique<TFrmOptionsPropEdit>(*this);
    // The frame asks for the size before it activates the page.
    RefreshForm(*form, GetControl().Get(), Entry().Text);
    return form;
}

bool TOptionsPropEdit::ReadValues(TOcxControl& control) {
    return RefreshForm(PageForm<TFrmOptionsPropEdit>(), &control, Entry().Text);
}

void TOptionsPropEdit::WriteValues(TOcxControl& control) {
    TComponent& component = control.RequireComponent();
    // The value is read afresh from each control, since the edited controls may differ in the
    // members that the user left alone.
    const int value = GetSetPropValue(component, Entry().Text);
    SetSetPropValue(component, Entry().Text, PageForm<TFrmOptionsPropEdit>().Merged(value));
    control.NotifyPropertyChanged(Entry().DispID);
}

// This waits until the whole apply is over. Called from WriteValues, it would reset the comparison
// after the first control, and Merged would have no changes left for a second one.
void TOptionsPropEdit::EndApply() {
    PageForm<TFrmOptionsPropEdit>().Applied();
}

}  // namespace lingotrove
