/*
 * Runs a form as an OLE property page, from the frame's first question about its size to the
 * writing of its values. Activation places the form and fills it from the first edited control,
 * edits then mark the page dirty through SetModified, and Apply writes them to the edited
 * controls. Flags carry the state between those calls: a fill needs an active page, a write needs
 * a filled and dirty one, and edits reported during a fill are ignored. The methods that touch the
 * form or the objects run inside Serve.
 */
#include "activex/pages/property_page.h"

#include <span>
#include <utility>

#include "activex/control/frame.h"
#include "activex/control/frame_windows.h"
#include "activex/server/task_memory.h"
#include "platform/base/guard.h"
#include "platform/base/process_wide.h"
#include "platform/base/scope.h"

namespace lingotrove {
namespace {

// Gives null for an empty text, so that an optional field of the page info reads as absent and not
// as a blank string.
TaskArray<OLECHAR> CopyUnlessEmpty(const std::string& text) {
    return text.empty() ? nullptr : StringToTaskMemWide(text);
}

}  // namespace

/// The boundary of a method that does work. It holds the page, which the frame may release whenever it is called.
template <std::invocable Body>
HRESULT TPropertyPage2::Serve(Body body) noexcept {
    const ComPtr<IUnknown> alive(this);
    // An exception must not cross the COM boundary, so whatever the body raises reaches the frame
    // as E_FAIL.
    return Guard(E_FAIL, [&]() -> HRESULT { return body(); });
}

IUnknown* TPropertyPage2::FindInterface(REFIID iid) noexcept {
    // IPropertyPage2 extends IPropertyPage, so one pointer serves both; the base class answers for
    // the other identifiers.
    return iid == IID_IPropertyPage ? this : ComObject::FindInterface(iid);
}

STDMETHODIMP TPropertyPage2::SetPageSite(IPropertyPageSite* site) {
    // A frame passes null when it lets go of the page, which drops the site held so far.
    // SetModified therefore has to test for a site.
    m_site = ComPtr<IPropertyPageSite>(site);
    return S_OK;
}

STDMETHODIMP TPropertyPage2::SetObjects(ULONG count, IUnknown** objects) {
    // A null array is valid with a count of zero, which is how a frame takes its objects back.
    if (count > 0 && !objects) {
        return E_POINTER;
    }
    return Serve([&] {
        // The new list is built apart, so an exception on the way leaves the old one as it was.
        std::vector<ComPtr<IUnknown>> edited;
        for (IUnknown* object : std::span(objects, count)) {
            // Objects without the record's interface are left out, and the call still succeeds.
            if (const auto answer = Query<IUnknown>(object, m_entry.ObjectIID)) {
                edited.push_back(answer);
            }
        }
        const ComPtr<TOcxControl> previous = GetControl();
        // From here `edited` holds the old objects, and lets go of them only when the body ends,
        // after any refill.
        m_editedObjects.swap(edited);
        // A frame that stays open follows the host's selection, and one control's values must not reach the next.
        if (GetControl().Get() != previous.Get()) {
            // On an inactive page this only clears the marks, and the next Activate reads the
            // values. When [A, B] becomes [A, C] the first control is still A, so pending edits
            // survive and Apply will write them to A and C.
            FillForm();
        }
        return S_OK;
    });
}

ComPtr<TOcxControl> TPropertyPage2::GetControl() const {
    // Only the first object is tried: if it is not recognised the answer is null, whatever follows
    // it.
    return m_editedObjects.empty() ? nullptr : TOcxControl::Recognize(m_editedObjects.front().Get());
}

std::vector<ComPtr<TOcxControl>> TPropertyPage2::EditedControls() const {
    std::vector<ComPtr<TOcxControl>> controls;
    for (const ComPtr<IUnknown>& object : m_editedObjects) {
        if (ComPtr<TOcxControl> control = TOcxControl::Recognize(object.Get())) {
            controls.push_back(std::move(control));
        }
    }
    return controls;
}

void TPropertyPage2::EnsurePageForm() {
    if (!m_form) {
        // Setting up the form's fields may report edits, which must not make the page dirty.
        const ScopedValue filling(m_filling, true);
        std::unique_ptr<TForm> form = CreateEditForm(m_info);
        // The frame asks for the page's size before it supplies a window, so the form starts under
        // a default parent; Activate gives it the real one.
        form->SetParentWindow(ProcessWide<FrameWindows>::Get().DefaultParentWindow());
        // Stored last, so that a failure above leaves no form and the next call starts again.
        m_form = std::move(form);
    }
}

void TPropertyPage2::FillForm() {
    const ScopedValue filling(m_filling, true);
    // What the user changed before is gone from the form, which now shows the control as it is.
    m_dirty = false;
    // Cleared before the read: if ReadValues raises, the page stays unfilled and Apply writes
    // nothing from it.
    m_filled = false;
    const ComPtr<TOcxControl> control = GetControl();
    m_filled = m_active && control && ReadValues(*control.Get());
}

STDMETHODIMP TPropertyPage2::GetPageInfo(PROPPAGEINFO* info) {
    if (!info) {
        return E_POINTER;
    }
    return Serve([&] {
        // Must come first, since CreateEditForm also supplies the m_info that is read below.
        EnsurePageForm();
        // All three copies are made before any is handed over. If one allocation fails, the others
        // are freed and the caller's structure is untouched.
        auto title = StringToTaskMemWide(m_info.Title.empty() ? " " : m_info.Title);
        auto docString = CopyUnlessEmpty(m_info.DocString);
        auto helpFile = CopyUnlessEmpty(m_info.HelpFile);
        info->pszTitle = title.release();
        info->size = {m_form->Width(), m_form->Height()};
        info->pszDocString = docString.release();
        info->pszHelpFile = helpFile.release();
        info->dwHelpContext = m_info.HelpContext;
        return S_OK;
    });
}

STDMETHODIMP TPropertyPage2::Activate(HWND parent, const RECT* bounds, BOOL /*modal*/) {
    if (!bounds) {
        return E_POINTER;
    }
    if (!::IsWindow(parent)) {
        return E_INVALIDARG;
    }
    return Serve([&] {
        EnsurePageForm();
        m_form->SetParentWindow(parent);
        m_form->Show();
        OleCheck(Move(bounds));
        // Must precede FillForm, which reads values only on an active page.
        m_active = true;
        FillForm();
        // Fails when there is no control or ReadValues refuses it. The page still counts as
        // active, so a later SetObjects with another first control fills it.
        return m_filled ? S_OK : E_FAIL;
    });
}

STDMETHODIMP TPropertyPage2::Deactivate() {
    // The form, its values and the dirty mark stay, so Apply still works afterwards; the next
    // Activate reads afresh.
    m_active = false;
    return S_OK;
}

STDMETHODIMP TPropertyPage2::Show(UINT command) {
    if (!m_form) {
        return E_UNEXPECTED;
    }
    return Serve([&] {
        m_shown = command != SW_HIDE;
        m_form->SetVisible(m_shown);
        // Other commands, such as SW_SHOWNA, show the form without taking the focus.
        if (command == SW_SHOWNORMAL || command == SW_SHOW) {
            m_form->SetFocus();
        }
        return S_OK;
    });
}

STDMETHODIMP TPropertyPage2::Move(const RECT* bounds) {
    if (!m_form) {
        return E_UNEXPECTED;
    }
    if (!bounds) {
        return E_POINTER;
    }
    return Serve([&] {
        const TBounds place = BoundsOf(*bounds);
        ::SetWindowPos(m_form->Handle(), HWND_TOP, place.Left, place.Top, place.Width, place.Height, 0);
        return S_OK;
    });
}

STDMETHODIMP TPropertyPage2::Apply() {
    return Serve([&] {
        // Only what the user changed reaches the controls, and a form that was never filled holds nothing for them.
        if (!std::exchange(m_dirty, false) || !m_filled || WriteEditedControls()) {
            return S_OK;
        }
        // The form still holds the edits, so a later Apply tries again, with the controls that
        // took them this time included.
        m_dirty = true;
        return E_FAIL;
    });
}

/// True when every edited control took the changes. One that refuses them keeps none of the others from them.
bool TPropertyPage2::WriteEditedControls() {
    // These references keep the controls alive even if a write leads the frame to replace the
    // edited objects.
    const std::vector<ComPtr<TOcxControl>> controls = EditedControls();
    if (controls.empty()) {
        return true;
    }
    if (!Guard([&] { BeginApply(); })) {
        return false;
    }
    bool written = true;
    for (const ComPtr<TOcxControl>& control : controls) {
        // The write stands left of `&&` so that it runs after an earlier failure too. If the first
        // of two controls refuses, the second is still written and the result is false.
        written = Guard([&] { WriteValues(*control.Get()); }) && written;
    }
    return written && Guard([&] { EndApply(); });
}

void TPropertyPage2::SetModified() {
    if (m_filling) {
        return;
    }
    m_dirty = true;
    // The local copy keeps the site alive through the call, in which the frame may set another. A
    // hidden page becomes dirty without telling anyone.
    if (const auto site = m_site; site && m_shown && m_form && m_form->Visible()) {
        site->OnStatusChange(PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE);
    }
}

}  // namespace lingotrove
