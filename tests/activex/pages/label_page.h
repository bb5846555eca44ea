#pragma once

#include "activex/automation/late_binding.h"
#include "activex/control/lamp.h"
#include "activex/pages/property_page.h"
#include "platform/forms/edit.h"

namespace lingotrove::test {

/// Edits a lamp's label, which must not be "bad".
class LabelPage final : public TPropertyPage2 {
public:
    using TPropertyPage2::TPropertyPage2;

private:
    std::unique_ptr<TForm> CreateEditForm(TPageInfo& info) override {
        info.Title = Entry().Text;
        auto form = std::make_unique<TForm>();
        form->SetClientSize(200, 60);
        m_edit = &form->Add<TEdit>({"Label", "", {8, 8, 180, 21}});
        m_edit->OnChange = [this](TComponent&) { SetModified(); };
        return form;
    }

    bool ReadValues(TOcxControl& control) override {
        m_edit->SetText(control.Component<TLamp>()->Label);
        return true;
    }

    void WriteValues(TOcxControl& control) override {
        if (m_edit->Text() == "bad") {
            throw Exception("Not that");
        }
        DispInvokePut(&control.Dispatch(), Entry().DispID, {m_edit->Text()});
        control.NotifyPropertyChanged(Entry().DispID);
    }

    TEdit* m_edit = nullptr;
};

inline constexpr TPropertyPageRegisterEntry kLabelPageEntry{
    .Create = &CreatePage<LabelPage>,
    .ClassID = kLabelPage,
    .ObjectIID = SampleId(1),
    .Description = "Sample lamp - Label",
    .DispID = kLabel,
    .Text = "Label",
};

}  // namespace lingotrove::test
