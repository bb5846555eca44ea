#pragma once

#include <memory>

#include "activex/pages/property_page.h"

namespace lingotrove {

/// Edits a translator's `Targets`, and the table in the file that it names.
class TTargetsPropEdit final : public TPropertyPage2 {
public:
    using TPropertyPage2::TPropertyPage2;

private:
    std::unique_ptr<TForm> CreateEditForm(TPageInfo& info) override;
    bool ReadValues(TOcxControl& control) override;
    void BeginApply() override;
    void WriteValues(TOcxControl& control) override;
};

/// Edits the file name that has the record's dispid. The record's text is the filter to browse with.
class TFileOpenPropEdit final : public TPropertyPage2 {
public:
    using TPropertyPage2::TPropertyPage2;

private:
    std::unique_ptr<TForm> CreateEditForm(TPageInfo& info) override;
    bool ReadValues(TOcxControl& control) override;
    void WriteValues(TOcxControl& control) override;
};

/// Edits the set property of a control's component that the record's text names. Each edited control gets the
/// members that the user changed, and keeps its others.
class TOptionsPropEdit final : public TPropertyPage2 {
public:
    using TPropertyPage2::TPropertyPage2;

private:
    std::unique_ptr<TForm> CreateEditForm(TPageInfo& info) override;
    bool ReadValues(TOcxControl& control) override;
    void WriteValues(TOcxControl& control) override;
    void EndApply() override;
};

}  // namespace lingotrove
