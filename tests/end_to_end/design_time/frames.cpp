/*
 * Shows property pages in two ways: in a bare popup window that a HostedPage owns, and in the
 * system's frame, which a control opens by its properties verb. For the frame, a catcher is
 * registered as the class object of each page, so that the pages the frame creates can be applied
 * from here. The catchers must be registered before the verb runs and revoked after it.
 */
#include "end_to_end/design_time/frames.h"

#include <olectl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include "support/gui.h"

namespace lingotrove::test {
namespace {

/// Stands between a frame and a page's class factory, to get hold of the page that the frame makes.
class PageCatcher final : public Implements<IClassFactory> {
public:
    explicit PageCatcher(REFCLSID page) {
        // The real factory has to be fetched before this object is registered under the same
        // class. In the reverse order COM could hand back the catcher itself, and CreateInstance
        // would call itself without end.
        Check(::CoGetClassObject(page, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(m_factory.GetAddressOf())));
        Check(::CoRegisterClassObject(page, Identity(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_registration));
    }

    // The registration holds a reference of its own, so dropping the ComPtr alone would leave the
    // catcher in the way of later pages.
    void Revoke() const { ::CoRevokeClassObject(m_registration); }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** made) override {
        const HRESULT result = m_factory->CreateInstance(outer, iid, made);
        Page = Query<IPropertyPage>(static_cast<IUnknown*>(*made));
        return result;
    }
    STDMETHODIMP LockServer(BOOL lock) override { return m_factory->LockServer(lock); }

    // Empty until the frame creates its page, then used by EditInSystemFrame to apply it.
    ComPtr<IPropertyPage> Page;

private:
    ComPtr<IClassFactory> m_factory;
    DWORD m_registration = 0;
};

}  // namespace

std::vector<CLSID> PagesOf(const ActiveXControl& control) {
    CAUUID pages{};
    Check(Require<ISpecifyPropertyPages>(control.Control().Dispatch())->GetPages(&pages));
    // Frees the array that GetPages allocated, after the returned vector has copied the
    // identifiers.
    const Unique<CLSID*, &::CoTaskMemFree> owner(pages.pElems);
    return {pages.pElems, pages.pElems + pages.cElems};
}

// Leaves the page without objects and without a window, so Edit and Open are up to the caller.
HostedPage::HostedPage(REFCLSID page) {
    Check(::CoCreateInstance(page, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(Page.GetAddressOf())));
}

// An index beyond the control's pages throws, because at() checks it. The objects are set before
// the page is activated, so that it can fill its fields from them.
HostedPage::HostedPage(const ActiveXControl& control, std::size_t index) : HostedPage(PagesOf(control).at(index)) {
    Edit(control);
    Check(Open());
}

void HostedPage::Edit(const ActiveXControl& control) const {
    Edit(std::vector{&control});
}

void HostedPage::Edit(const std::vector<const ActiveXControl*>& controls) const {
    std::vector<IUnknown*> objects;
    for (const ActiveXControl* control : controls) {
        objects.push_back(control->Control().Dispatch());
    }
    Check(Page->SetObjects(objects.size(), objects.data()));
}

HRESULT HostedPage::Open() {
    // Destroying the old host window takes the page's child windows with it, so a second Open
    // starts from an empty window.
    m_window.reset();
    PROPPAGEINFO info{};
    Check(Page->GetPageInfo(&info));
    Title = Narrow(Unique<LPOLESTR, &::CoTaskMemFree>(info.pszTitle).get());

    const RECT place{0, 0, info.size.cx, info.size.cy};
    // The window is exactly as large as the page says it needs, so a control that does not fit
    // shows up as cut off.
    m_window.reset(::CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, place.right, place.bottom, nullptr,
                                   nullptr, nullptr, nullptr));
    // Show is called even when this fails, but the caller gets the result of the activation.
    const HRESULT result = Page->Activate(Window(), &place, FALSE);
    Page->Show(SW_SHOW);
    return result;
}

HWND HostedPage::Field() const {
    return FindChildOfClass(Window(), "Edit");
}

HWND HostedPage::List(int index) const {
    return FindChildOfClass(Window(), "ListBox", index);
}

void EditInSystemFrame(const ActiveXControl& control, const std::function<void(int tab, HWND page)>& edit) {
    std::vector<ComPtr<PageCatcher>> catchers;
    for (const CLSID& page : PagesOf(control)) {
        catchers.push_back(Make<PageCatcher>(page));
    }

    // Must be set up before the verb, which does not return until the frame is closed. Pressing OK
    // at the end of the callback is what closes it.
    const OnNextWindow user([&](HWND frame) {
        // The catchers were made in the order of the control's pages, so the same count picks both
        // the tab and its page.
        for (int tab = 0; const ComPtr<PageCatcher>& catcher : catchers) {
            PropSheet_SetCurSel(frame, nullptr, tab);
            edit(tab++, PropSheet_GetCurrentPageHwnd(frame));
            // Wine's frame never applies a page.
            EXPECT_EQ(catcher->Page->Apply(), S_OK);
        }
        PressButton(frame, "OK");
    });
    const ComPtr<IOleObject> object = Require<IOleObject>(control.Control().Dispatch());
    EXPECT_EQ(object->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, nullptr, nullptr), S_OK);

    for (const ComPtr<PageCatcher>& catcher : catchers) {
        catcher->Revoke();
    }
}

}  // namespace lingotrove::test
