#pragma once

#include <windows.h>

#include <ocidl.h>

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "activex/automation/com_object.h"
#include "activex/control/ocx_control.h"
#include "activex/server/register_table.h"
#include "platform/forms/form.h"

namespace lingotrove {

/// What a page tells the property frame about itself.
struct TPageInfo {
    std::string Title;
    std::string DocString;
    std::string HelpFile;
    int HelpContext = 0;
};

/// Makes an OLE property page of a form. A descendant supplies the form, and moves the values between it and the
/// control. What its overrides raise fails the frame's call.
class TPropertyPage2 : public ComObject<IPropertyPage2> {
public:
    explicit TPropertyPage2(const TPropertyPageRegisterEntry& entry) : m_entry(entry) {}

    STDMETHODIMP SetPageSite(IPropertyPageSite* site) final;
    STDMETHODIMP Activate(HWND parent, const RECT* bounds, BOOL modal) final;
    STDMETHODIMP Deactivate() final;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) final;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) final;
    STDMETHODIMP Show(UINT command) final;
    STDMETHODIMP Move(const RECT* bounds) final;
    STDMETHODIMP IsPageDirty() final { return m_dirty ? S_OK : S_FALSE; }
    STDMETHODIMP Apply() final;
    STDMETHODIMP Help(LPCOLESTR) final { return S_FALSE; }
    STDMETHODIMP TranslateAccelerator(MSG*) final { return E_NOTIMPL; }

    /// A page edits one property, so there is no field to go to.
    STDMETHODIMP EditProperty(DISPID) final { return S_OK; }

    /// The form calls this on every edit. What the page does to its form while it fills it is no edit.
    void SetModified();

protected:
    IUnknown* FindInterface(REFIID iid) noexcept override;

    /// Makes the form, once, and describes the page.
    virtual std::unique_ptr<TForm> CreateEditForm(TPageInfo& info) = 0;

    /// Fills the form at each activation, and when an active page gets another first control. False when the control
    /// is not one that the page can edit.
    virtual bool ReadValues(TOcxControl& control) = 0;

    /// Runs once as a changed page is applied, before any control is written. Raising writes nothing.
    virtual void BeginApply() {}

    /// Writes what the user changed into one of the edited controls; each gets it, the first one first. The page is
    /// clean by then, and stays so unless this calls `SetModified` or raises.
    virtual void WriteValues(TOcxControl& control) = 0;

    /// Runs once every edited control has taken what the user changed.
    virtual void EndApply() {}

    const TPropertyPageRegisterEntry& Entry() const { return m_entry; }

    /// The first of the edited controls, which the page holds; null when there is none.
    ComPtr<TOcxControl> GetControl() const;

    /// The form, as the class that `CreateEditForm` made. It is there in `ReadValues` and `WriteValues`.
    template <std::derived_from<TForm> Form>
    Form& PageForm() const {
        return static_cast<Form&>(*m_form);
    }

private:
    template <std::invocable Body>
    HRESULT Serve(Body body) noexcept;
    void EnsurePageForm();
    void FillForm();
    std::vector<ComPtr<TOcxControl>> EditedControls() const;
    bool WriteEditedControls();

    const TPropertyPageRegisterEntry& m_entry;
    ComPtr<IPropertyPageSite> m_site;
    std::vector<ComPtr<IUnknown>> m_editedObjects;
    TPageInfo m_info;
    bool m_active = false;
    bool m_filled = false;
    bool m_filling = false;
    bool m_dirty = false;
    bool m_shown = false;
    std::unique_ptr<TForm> m_form;
};

/// Makes a page; it is what a registration record names.
template <std::derived_from<TPropertyPage2> Page>
ComPtr<IUnknown> CreatePage(const TPropertyPageRegisterEntry& entry) {
    return MakeCom<Page>(entry);
}

}  // namespace lingotrove
