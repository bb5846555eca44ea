#include <gmock/gmock.h>

#include "activex/control/recording_site.h"
#include "activex/pages/label_page.h"
#include "activex/server/class_factory.h"
#include "activex/server/task_memory.h"
#include "support/gui.h"
#include "support/pictures.h"

namespace lingotrove::test {
namespace {

constexpr RECT kPlace{5, 10, 205, 70};

class PropertyPage : public LampTest {
protected:
    HRESULT Activate() { return m_page->Activate(m_site->Window.get(), &kPlace, FALSE); }
    HWND Edit() { return FindChildOfClass(m_site->Window.get(), "Edit"); }

    void TearDown() override {
        m_page.Reset();
        LampTest::TearDown();
    }

    ComPtr<RecordingSite> m_site = MakeCom<RecordingSite>();
    ComPtr<IPropertyPage> m_page = Query<IPropertyPage>(kLabelPageEntry.Create(kLabelPageEntry).Get());
};

TEST_F(PropertyPage, ShowsItsFormInTheFrameAndAppliesItsEdits) {
    Lamp().Label = "Desk";
    m_page->SetPageSite(m_site.Get());
    ASSERT_EQ(m_page->SetObjects(1, m_control.GetAddressOf()), S_OK);
    EXPECT_EQ(m_page->Show(SW_SHOW), E_UNEXPECTED);
    EXPECT_EQ(m_page->Move(&kPlace), E_UNEXPECTED);

    PROPPAGEINFO info{};
    ASSERT_EQ(m_page->GetPageInfo(&info), S_OK);
    EXPECT_STREQ(TaskArray<OLECHAR>(info.pszTitle).get(), L"Label");
    EXPECT_EQ(info.pszHelpFile, nullptr);
    EXPECT_THAT(info.size, testing::FieldsAre(200, 60));
    EXPECT_EQ(m_page->Apply(), S_OK);
    EXPECT_EQ(Lamp().Label, "Desk") << "a form that was never filled";

    ASSERT_EQ(Activate(), S_OK);
    EXPECT_EQ(TextOf(Edit()), "Desk");
    EXPECT_EQ(m_page->IsPageDirty(), S_FALSE) << "the page's own filling is no edit";
    EXPECT_THAT(BoundsOf(::GetParent(Edit())), testing::FieldsAre(5, 10, 205, 70));
    m_page->Show(SW_SHOWNA);
    EXPECT_NE(::GetFocus(), Edit());
    m_page->Show(SW_SHOW);
    EXPECT_EQ(::GetFocus(), Edit());
    EXPECT_EQ(m_site->Take(), Calls{});

    Type(Edit(), "bad");
    EXPECT_EQ(m_site->Take(), Calls{"OnStatusChange 3"});
    EXPECT_EQ(m_page->Apply(), E_FAIL);
    EXPECT_EQ(m_page->IsPageDirty(), S_OK);
    Type(Edit(), "Hall");
    EXPECT_EQ(m_page->Apply(), S_OK);
    EXPECT_EQ(m_page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(Lamp().Label, "Hall");
}

TEST_F(PropertyPage, AppliesWhatTheUserChangedToEveryControlItIsGiven) {
    const ComPtr<IUnknown> other = kLampEntry.Create(kLampEntry);
    TLamp& otherLamp = *TOcxControl::Recognize(other.Get())->Component<TLamp>();
    Lamp().Label = "Desk";
    otherLamp.Label = "Hall";
    IUnknown* objects[]{m_control.Get(), other.Get()};
    m_page->SetPageSite(m_site.Get());
    m_page->SetObjects(2, objects);
    ASSERT_EQ(Activate(), S_OK);
    m_page->Show(SW_SHOW);
    EXPECT_EQ(TextOf(Edit()), "Desk");
    EXPECT_EQ(m_page->Apply(), S_OK);
    EXPECT_EQ(otherLamp.Label, "Hall") << "nothing was changed";

    Type(Edit(), "bad");
    EXPECT_EQ(m_page->Apply(), E_FAIL);
    EXPECT_EQ(m_page->IsPageDirty(), S_OK);
    Type(Edit(), "Porch");
    EXPECT_EQ(m_page->Apply(), S_OK);
    EXPECT_EQ(std::tie(Lamp().Label, otherLamp.Label), std::tuple("Porch", "Porch"));

    // Another selection shows its own first control, and nothing of what the user did before it.
    Type(Edit(), "Attic");
    IUnknown* reversed[]{other.Get(), m_control.Get()};
    m_page->SetObjects(2, reversed);
    EXPECT_EQ(m_page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(m_page->Apply(), S_OK);
    EXPECT_EQ(std::tie(Lamp().Label, otherLamp.Label), std::tuple("Porch", "Porch"));
}

TEST_F(PropertyPage, FailsWithoutItsKindOfControlAndOutlivesTheFramesWindowAndTheHostsReference) {
    EXPECT_EQ(Activate(), E_FAIL);
    ComPtr<IUnknown> other = kBareEntry.Create(kBareEntry);
    m_page->SetObjects(1, other.GetAddressOf());
    EXPECT_EQ(ReferencesOf(other.Get()), 1U);
    EXPECT_EQ(Activate(), E_FAIL);
    EXPECT_EQ(m_page->Apply(), S_OK);

    Lamp().Label = "Kept";
    IUnknown* objects[]{nullptr, other.Get(), As<IDispatch>().Get()};
    m_page->SetObjects(3, objects);
    m_control.Reset();
    m_site->Window = RecordingSite::NewWindow();
    ASSERT_EQ(Activate(), S_OK);
    EXPECT_EQ(TextOf(Edit()), "Kept");
    EXPECT_TRUE(::IsWindowVisible(Edit()));
}

TEST_F(PropertyPage, OpensInTheSystemsFrameWhenTheContainerHasNone) {
    RegisterTable().AddPage(kLabelPageEntry);
    DWORD registration = 0;
    ASSERT_EQ(::CoRegisterClassObject(kLabelPage, CreateClassFactory(kLabelPage).Get(), CLSCTX_INPROC_SERVER,
                                      REGCLS_MULTIPLEUSE, &registration),
              S_OK);
    m_site->Answers["ShowPropertyFrame"] = E_NOTIMPL;
    As<IOleObject>()->SetClientSite(m_site.Get());
    As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, m_site.Get(), 0, nullptr, nullptr);
    m_site->Take();

    Lamp().Label = "Desk";
    const OnNextWindow user([](HWND frame) {
        SavePicture(frame, "property_frame");
        EXPECT_THAT(TextOf(frame), testing::HasSubstr("Sample lamp"));
        EXPECT_EQ(TextOf(FindChildOfClass(frame, "Edit")), "Desk");
        PressButton(frame, "OK");
    });
    EXPECT_EQ(As<IOleObject>()->DoVerb(OLEIVERB_PRIMARY, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
    EXPECT_EQ(m_site->Take(), (Calls{"ShowPropertyFrame", "EnableModeless 0", "EnableModeless 1"}));
    ::CoRevokeClassObject(registration);
}

}  // namespace
}  // namespace lingotrove::test
