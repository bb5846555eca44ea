/*
 * Plays the container to the lamp control and checks that it activates, draws, resizes and goes
 * away as OLE asks. Embed hands the control a RecordingSite, DoVerb and the interfaces fetched
 * with As drive it, and Take returns the calls that the site has received since the last Take, so
 * expectations cover order as well as content. Frame finds the control's window, which moves from
 * a waiting parent to the container's window on activation. TearDown counts the references to the
 * site, so a leaked one fails whichever test caused it.
 */
#include <thread>

#include <gmock/gmock.h>

#include "activex/automation/invoke.h"
#include "activex/control/himetric.h"
#include "activex/control/lamp.h"
#include "activex/control/media.h"
#include "activex/control/recording_site.h"
#include "platform/forms/application.h"
#include "support/gui.h"
#include "support/pictures.h"

namespace lingotrove::test {
namespace {

using testing::FieldsAre;
using testing::IsEmpty;

/// Takes the lamp's events, and tells when it goes.
class EventSink final : public ComObject<NamelessDispatch> {
public:
    explicit EventSink(std::function<void()> onDestroyed) : m_onDestroyed(std::move(onDestroyed)) {}
    ~EventSink() override { Fire(m_onDestroyed); }

    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return S_OK; }

private:
    IUnknown* FindInterface(REFIID iid) noexcept override {
        return iid == kLampEntry.EventIID ? this : ComObject::FindInterface(iid);
    }

    std::function<void()> m_onDestroyed;
};

class Embedding : public LampTest {
protected:
    void Embed(bool userMode) {
        // The control reads the ambient properties while it takes the site, so the mode has to be
        // set first.
        m_site->UserMode = userMode;
        ASSERT_EQ(As<IOleObject>()->SetClientSite(m_site.Get()), S_OK);
    }

    HRESULT DoVerb(LONG verb) { return As<IOleObject>()->DoVerb(verb, nullptr, m_site.Get(), 0, nullptr, nullptr); }

    /// Null once the frame has lost its window.
    HWND Frame() {
        HWND window = nullptr;
        // The two interfaces report a missing window differently, one with S_FALSE and the other
        // with S_OK and a null handle, but they must name the same window.
        const HRESULT result = As<IOleInPlaceObject>()->GetWindow(&window);
        EXPECT_EQ(result, window ? S_OK : S_FALSE);
        HWND active = nullptr;
        EXPECT_EQ(As<IOleInPlaceActiveObject>()->GetWindow(&active), S_OK);
        EXPECT_EQ(active, window);
        return window;
    }

    void TearDown() override {
        // The base class comes first so that its clean-up is done before the count, and the one
        // reference left is m_site itself.
        LampTest::TearDown();
        EXPECT_EQ(ReferencesOf(static_cast<IOleClientSite*>(m_site.Get())), 1U);
    }

    ComPtr<RecordingSite> m_site = MakeCom<RecordingSite>();
};

TEST_F(Embedding, EveryInterfaceLeadsBackToTheOneControl) {
    for (const IID& iid : {IID_IUnknown, kLampEntry.ClassID, IID_IDispatch, kLampEntry.DispIntfIID, IID_IOleObject,
                           IID_IOleInPlaceObject, IID_IOleInPlaceActiveObject, IID_IViewObject, IID_IViewObject2,
                           IID_IConnectionPointContainer, IID_IDataObject, IID_IPersistStreamInit, IID_IPersistStorage,
                           IID_IPersist, IID_IOleControl, IID_IProvideClassInfo, IID_ISpecifyPropertyPages,
                           IID_IPerPropertyBrowsing, IID_IRunnableObject}) {
        const auto face = Query<IUnknown>(m_control.Get(), iid);
        ASSERT_TRUE(face) << iid.Data1;
        // One reference is in m_control and one in face, so the interface does not keep a count
        // apart from the control's. Asking it for IUnknown must lead back to the same pointer,
        // since COM tells objects apart by that pointer.
        EXPECT_EQ(ReferencesOf(m_control.Get()), 2U);
        EXPECT_EQ(Query<IUnknown>(face.Get()).Get(), m_control.Get());
    }
    // Sinks implement the event interface and the control calls it, so the control does not answer
    // for it itself.
    EXPECT_FALSE(Query<IUnknown>(m_control.Get(), kLampEntry.EventIID));
    EXPECT_EQ(As<IPersist>().Get(), As<IPersistStorage>().Get());
    EXPECT_EQ(Lamp().KeepAlive().Get(), m_control.Get());

    m_control = kBareEntry.Create(kBareEntry);
    EXPECT_EQ(Invoke(*As<IDispatch>().Get(), kLabel, DISPATCH_PROPERTYGET).Code, E_FAIL);
}

TEST_F(Embedding, ActivatesAndClosesWithTheContainersCallsInOrder) {
    const Calls ambients{"Ambient -701", "Ambient -704", "Ambient -709", "Ambient -710"};
    // A child window needs a parent even before there is a site, so a window of this class holds
    // the frame until activation. Without a site the lamp does not count as being designed.
    EXPECT_EQ(ClassOf(::GetParent(Frame())), "_ZoltaDefParentWnd");
    EXPECT_FALSE(Lamp().IsDesigning());
    Embed(false);
    EXPECT_EQ(m_site->Take(), ambients);
    EXPECT_TRUE(Lamp().IsDesigning());

    ASSERT_EQ(DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    // The container must agree before it is told of the activation, and it gives the window
    // context before the frame can be placed. The user interface comes up only after that, and the
    // ambient properties are read a second time on the way.
    EXPECT_EQ(m_site->Take(), (Calls{"CanInPlaceActivate", "OnInPlaceActivate", "GetWindowContext", ambients[0],
                                     ambients[1], ambients[2], ambients[3], "DiscardUndoState", "OnUIActivate",
                                     "OnFocus 1", "SetActiveObject Lingotrove Visual Basic Edition", "ShowObject"}));
    EXPECT_EQ(ClassOf(Frame()), "_OCX_TOCXFrameWrapper");
    EXPECT_EQ(::GetParent(Frame()), m_site->Window.get());
    EXPECT_THAT(BoundsOf(Frame()), FieldsAre(10, 20, 38, 48));
    EXPECT_THAT(BoundsOf(::GetWindow(Frame(), GW_CHILD)), FieldsAre(0, 0, 28, 28));
    EXPECT_TRUE(::IsWindowVisible(::GetWindow(Frame(), GW_CHILD)));
    SavePicture(m_site->Window.get(), "control_while_designing");

    DWORD connection = 0;
    // This connection is what brings OnSave and OnClose to the site. Closing then undoes the
    // activation from the inside out, the user interface before the place.
    ASSERT_EQ(As<IOleObject>()->Advise(m_site.Get(), &connection), S_OK);
    ::SetFocus(nullptr);
    EXPECT_EQ(As<IOleObject>()->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
    EXPECT_EQ(m_site->Take(), (Calls{"OnFocus 0", "SaveObject", "OnSave", "OnClose", "SetActiveObject none",
                                     "OnUIDeactivate", "OnInPlaceDeactivate"}));
    EXPECT_FALSE(::IsWindowVisible(Frame()));
    // The control is no longer active, so a second close has nothing to undo and only reports
    // itself.
    EXPECT_EQ(As<IOleObject>()->Close(OLECLOSE_NOSAVE), S_OK);
    EXPECT_EQ(m_site->Take(), Calls{"OnClose"});

    m_site->UserMode = true;
    // Only the property named in the notification is read again. From here the control is at run
    // time, where ReactivateAndUndo succeeds without showing the frame.
    As<IOleControl>()->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE);
    EXPECT_EQ(m_site->Take(), Calls{"Ambient -709"});
    EXPECT_EQ(As<IOleInPlaceObject>()->ReactivateAndUndo(), S_OK);
    EXPECT_FALSE(::IsWindowVisible(Frame())) << "at run time";
}

TEST_F(Embedding, LetsGoOfTheContainersObjectsInTheirOrderWhenItGoes) {
    const Calls order{"ambient properties", "OLE advise sink", "data advise sink", "client site",
                      "in-place site",      "frame window",    "document window",  "simple frame site",
                      "control site",       "event sink",      "property sink"};
    Calls released;
    std::map<std::string, ComPtr<RecordingSite>> sites;
    const auto record = [&released](std::string name) { return [&released, name] { released.push_back(name); }; };
    for (const std::string& name : order) {
        if (name != "event sink") {
            sites[name] = MakeCom<RecordingSite>();
            sites[name]->OnDestroyed = record(name);
        }
    }
    const auto site = [&](const std::string& name) { return sites.at(name).Get(); };
    // The client site answers for these interfaces with separate objects, so that the release of
    // each pointer in the control shows up under a name of its own.
    site("client site")->Faces = {{IID_IDispatch, site("ambient properties")},
                                  {IID_IOleInPlaceSite, site("in-place site")},
                                  {IID_IOleControlSite, site("control site")},
                                  {IID_ISimpleFrameSite, site("simple frame site")}};
    site("in-place site")->Faces = {{IID_IOleInPlaceFrame, site("frame window")}};
    site("in-place site")->DocumentWindow = site("document window");

    ASSERT_EQ(As<IOleObject>()->SetClientSite(site("client site")), S_OK);
    ASSERT_EQ(As<IOleObject>()->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site("client site"), 0, nullptr, nullptr),
              S_OK);
    DWORD connection = 0;
    ASSERT_EQ(As<IOleObject>()->Advise(site("OLE advise sink"), &connection), S_OK);
    FORMATETC format{PropsetFormat(), nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    ASSERT_EQ(As<IDataObject>()->DAdvise(&format, 0, site("data advise sink"), &connection), S_OK);
    const auto connect = [&](REFIID iid, IUnknown* sink) {
        ComPtr<IConnectionPoint> point;
        ASSERT_EQ(As<IConnectionPointContainer>()->FindConnectionPoint(iid, &point), S_OK);
        ASSERT_EQ(point->Advise(sink, &connection), S_OK);
    };
    connect(kLampEntry.EventIID, MakeCom<EventSink>(record("event sink")).Get());
    connect(IID_IPropertyNotifySink, static_cast<IPropertyNotifySink*>(site("property sink")));

    // The test gives up its own references here, and nothing may go yet. Only the Reset of the
    // control lets the objects go, and their destructors write down the order.
    sites.clear();
    ASSERT_THAT(released, IsEmpty());
    m_control.Reset();
    EXPECT_EQ(released, order);
}

TEST_F(Embedding, PassesOnTheContainersRefusalsAndAnswersEveryVerb) {
    Embed(true);
    // By the time of GetWindowContext the site has already been told of the activation, so a
    // failure there has to be taken back with OnInPlaceDeactivate. A failure in one of the earlier
    // calls leaves nothing to take back, and the refused call is the last one.
    const struct {
        const char* call;
        HRESULT answer, result;
        const char* lastCall;
    } refusals[]{
        {"CanInPlaceActivate", S_FALSE, S_FALSE, "CanInPlaceActivate"},
        {"CanInPlaceActivate", E_NOTIMPL, E_FAIL, "CanInPlaceActivate"},
        {"OnInPlaceActivate", E_ABORT, E_ABORT, "OnInPlaceActivate"},
        {"GetWindowContext", E_ABORT, E_ABORT, "OnInPlaceDeactivate"},
    };
    for (const auto& refusal : refusals) {
        m_site->Answers = {{refusal.call, refusal.answer}};
        EXPECT_EQ(DoVerb(OLEIVERB_SHOW), refusal.result) << refusal.call;
        EXPECT_EQ(m_site->Take().back(), refusal.lastCall);
    }
    EXPECT_EQ(As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr), E_INVALIDARG);

    const std::pair<LONG, HRESULT> verbs[]{{0, S_OK},  {-7, S_OK},      {1, OLEOBJ_S_INVALIDVERB},
                                           {-6, S_OK}, {-2, E_NOTIMPL}, {-8, E_NOTIMPL}};
    for (const auto& [verb, result] : verbs) {
        EXPECT_EQ(DoVerb(verb), result) << verb;
    }
    // The six verbs together lead to these three calls and no others, so none of them activated
    // the control.
    EXPECT_EQ(m_site->Take(), Calls(3, "ShowPropertyFrame"));
}

TEST_F(Embedding, SizesItsFrameItselfUntilItIsActiveAndThenAsksTheContainer) {
    // At 96 pixels to the inch, 100 pixels are 100 * 2540 / 96 = 2645.8, rounded to 2646. The 28
    // pixels that the frame keeps come back as 741 by the same rule.
    SIZEL extent = PixelsToHimetric({100, 50});
    EXPECT_THAT(extent, FieldsAre(2646, 1323));
    EXPECT_EQ(As<IOleObject>()->SetExtent(DVASPECT_ICON, &extent), E_NOTIMPL);
    EXPECT_EQ(As<IOleObject>()->GetExtent(DVASPECT_ICON, &extent), DV_E_DVASPECT);
    ASSERT_EQ(As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent), S_OK);
    EXPECT_THAT(BoundsOf(Frame()), FieldsAre(0, 0, 28, 28));
    ASSERT_EQ(As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
    EXPECT_THAT(extent, FieldsAre(741, 741));

    Embed(true);
    DoVerb(OLEIVERB_INPLACEACTIVATE);
    const RECT place{5, 6, 65, 76};
    As<IOleInPlaceObject>()->SetObjectRects(&place, nullptr);
    m_site->Take();
    // The extent is still 741, or 28 pixels, so the control asks for 5 + 28 = 33 and 6 + 28 = 34.
    // It does not resize an active frame by itself: the frame stays as it is until the container
    // answers with SetObjectRects.
    As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    EXPECT_EQ(m_site->Take(), Calls{"OnPosRectChange 5 6 33 34"});
    EXPECT_THAT(BoundsOf(Frame()), FieldsAre(5, 6, 65, 76));
}

TEST_F(Embedding, LetsASimpleFrameSiteKeepOrAmendAMessage) {
    Embed(true);
    // The result is 5 when the site amends it, 77 when the site keeps the message to itself, and 0
    // when no site is left.
    EXPECT_EQ(::SendMessageA(Frame(), WM_APP, 0, 0), 5);
    m_site->KeptMessage = WM_APP;
    EXPECT_EQ(::SendMessageA(Frame(), WM_APP, 0, 0), 77);
    As<IOleObject>()->SetClientSite(nullptr);
    EXPECT_EQ(::SendMessageA(Frame(), WM_APP, 0, 0), 0);
}

TEST_F(Embedding, ComesBackAfterItsWindowsWereDestroyedUnderIt) {
    ::DestroyWindow(::GetParent(Frame()));
    // The frame was destroyed along with its parent, as child windows are, so the first verb has
    // to make a new one.
    Embed(false);
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
        EXPECT_EQ(::GetParent(Frame()), m_site->Window.get());
        EXPECT_TRUE(::IsWindowVisible(::GetWindow(Frame(), GW_CHILD)));
        // The old container window goes when this one takes its place, and the frame inside goes
        // with it.
        m_site->Window = RecordingSite::NewWindow();
        HWND window = m_site->Window.get();
        EXPECT_EQ(As<IOleInPlaceObject>()->GetWindow(&window), S_FALSE);
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(Frame(), nullptr);
        As<IOleObject>()->Close(OLECLOSE_NOSAVE);
    }
    m_control = kLampEntry.Create(kLampEntry);
    EXPECT_TRUE(::IsWindow(::GetParent(Frame())));
}

TEST_F(Embedding, KeepsToTheWindowsOfItsOwnThreadAndOutlivesIt) {
    // Holds the first control, so that the assignment on the other thread does not release it
    // there.
    const ComPtr<IUnknown> first = m_control;
    std::thread([&] {
        m_control = kLampEntry.Create(kLampEntry);
        EXPECT_EQ(::GetWindowThreadProcessId(::GetParent(Frame()), nullptr), ::GetCurrentThreadId());
    }).join();
    // A thread's windows are destroyed when it ends, so the control must notice that its frame is
    // gone, draw without one, and make new windows on the present thread.
    EXPECT_EQ(Frame(), nullptr);

    const UniqueDC dc(::CreateCompatibleDC(nullptr));
    const RECTL bounds{};
    EXPECT_EQ(As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc.get(), &bounds, nullptr,
                                      nullptr, 0),
              S_OK);
    Embed(false);
    ASSERT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
    EXPECT_TRUE(::IsWindowVisible(::GetWindow(Frame(), GW_CHILD)));

    As<IOleObject>()->SetClientSite(nullptr);
    // DestroyWindow works only on the thread that made the window, so after a release elsewhere
    // the window can go only once this thread handles its messages.
    std::thread([&] { m_control.Reset(); }).join();
    Application().ProcessMessages();
    EXPECT_THAT(ChildrenOf(m_site->Window.get()), IsEmpty()) << "released on another thread";
}

TEST_F(Embedding, SurvivesAContainerThatLetsGoInsideAnyOfItsCalls) {
    for (const std::string fatal : {"CanInPlaceActivate", "OnInPlaceActivate", "GetWindowContext", "Ambient -701",
                                    "OnUIActivate", "OnFocus 1", "ShowObject"}) {
        m_control = kLampEntry.Create(kLampEntry);
        Embed(false);
        // The temporary reference ends with this statement, so the Reset inside the callback can
        // end the control in the middle of DoVerb. The callback therefore uses the pointer before
        // the Reset and not after it.
        IOleObject* const object = As<IOleObject>().Get();
        m_site->OnCall = [&](const std::string& call) {
            if (call == fatal) {
                object->Close(OLECLOSE_NOSAVE);
                object->SetClientSite(nullptr);
                m_control.Reset();
            }
        };
        object->DoVerb(OLEIVERB_UIACTIVATE, nullptr, m_site.Get(), 0, nullptr, nullptr);
        // The callback refers to variables of this round, so it has to go before they do. An empty
        // m_control then proves that the fatal call really came.
        m_site->OnCall = nullptr;
        EXPECT_FALSE(m_control) << fatal;
        EXPECT_THAT(ChildrenOf(m_site->Window.get()), IsEmpty()) << fatal;
    }
}

TEST_F(Embedding, DrawsItsBorderUnscaledAtTheLogicalPlaceAndLeavesTheContextAsItWas) {
    SIZEL extent{};
    As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    const UniqueGdiObject<HBITMAP> bitmap(::CreateBitmap(60, 60, 1, 32, nullptr));
    const UniqueDC dc(::CreateCompatibleDC(nullptr));
    ::SelectObject(dc.get(), bitmap.get());
    constexpr COLORREF kRed = RGB(255, 0, 0);
    ::SetPixel(dc.get(), 20, 10, kRed);
    ::SetPixel(dc.get(), 48, 38, kRed);
    ::SetMapMode(dc.get(), MM_ANISOTROPIC);
    ::SetViewportExtEx(dc.get(), 2, 2, nullptr);

    // With two pixels to a logical unit, these bounds run from pixel 20, 10 up to but not
    // including 48, 38, which is 28 by 28. The two red pixels mark the first one inside and the
    // first one beyond.
    const RECTL bounds{10, 5, 24, 19};
    const auto draw = [&](DWORD aspect) {
        return As<IViewObject>()->Draw(aspect, -1, nullptr, nullptr, nullptr, dc.get(), &bounds, nullptr, nullptr, 0);
    };
    EXPECT_EQ(draw(DVASPECT_ICON), S_OK);
    EXPECT_EQ(::GetPixel(dc.get(), 10, 5), kRed);
    EXPECT_EQ(draw(DVASPECT_CONTENT), S_OK);
    // The old mode that SetMapMode returns shows that drawing left it in place, and MM_TEXT lets
    // the loop below read in pixels.
    EXPECT_EQ(::SetMapMode(dc.get(), MM_TEXT), MM_ANISOTROPIC);

    std::vector<COLORREF> diagonal;
    // Despite the scale of 2 the outermost lines are one pixel wide: black at 0, white at 1, and
    // black again at 27. Step 28 lies outside and stays red.
    for (const int step : {0, 1, 14, 25, 26, 27, 28}) {
        diagonal.push_back(::GetPixel(dc.get(), 20 + step, 10 + step));
    }
    EXPECT_THAT(diagonal, testing::ElementsAre(0, 0xFFFFFF, ::GetSysColor(COLOR_BTNFACE), 0x808080, 0x808080, 0, kRed));

    DWORD key = 0;
    EXPECT_EQ(As<IViewObject>()->Freeze(DVASPECT_CONTENT, -1, nullptr, &key), S_OK);
    EXPECT_EQ(As<IViewObject>()->Freeze(DVASPECT_CONTENT, -1, nullptr, &key), VIEW_S_ALREADY_FROZEN);
    As<IViewObject>()->Unfreeze(key);
    EXPECT_EQ(As<IViewObject>()->Freeze(DVASPECT_CONTENT, -1, nullptr, nullptr), S_OK);
}

TEST_F(Embedding, AnswersAMissingPointerWithAnError) {
    const auto object = As<IOleObject>();
    const auto data = As<IDataObject>();
    const auto browsing = As<IPerPropertyBrowsing>();
    // The results are collected before they are compared, so one wrong answer does not keep the
    // other methods from being tried.
    const HRESULT results[]{
        object->GetClientSite(nullptr),
        object->GetUserClassID(nullptr),
        object->GetUserType(USERCLASSTYPE_FULL, nullptr),
        object->GetMiscStatus(DVASPECT_CONTENT, nullptr),
        object->EnumVerbs(nullptr),
        object->EnumAdvise(nullptr),
        object->Advise(nullptr, nullptr),
        object->SetExtent(DVASPECT_CONTENT, nullptr),
        object->GetExtent(DVASPECT_CONTENT, nullptr),
        As<IOleInPlaceObject>()->SetObjectRects(nullptr, nullptr),
        As<IOleInPlaceActiveObject>()->GetWindow(nullptr),
        As<IOleControl>()->GetControlInfo(nullptr),
        As<IProvideClassInfo>()->GetClassInfo(nullptr),
        As<ISpecifyPropertyPages>()->GetPages(nullptr),
        As<IPersistStreamInit>()->Load(nullptr),
        As<IPersistStorage>()->InitNew(nullptr),
        As<IConnectionPointContainer>()->EnumConnectionPoints(nullptr),
        As<IConnectionPointContainer>()->FindConnectionPoint(IID_IDispatch, nullptr),
        data->GetData(nullptr, nullptr),
        data->GetDataHere(nullptr, nullptr),
        data->SetData(nullptr, nullptr, TRUE),
        data->QueryGetData(nullptr),
        data->DAdvise(nullptr, 0, nullptr, nullptr),
        browsing->MapPropertyToPage(kLabel, nullptr),
        browsing->GetPredefinedStrings(kLabel, nullptr, nullptr),
        browsing->GetPredefinedValue(kLabel, 0, nullptr),
    };
    EXPECT_THAT(results, testing::Each(E_POINTER));
}

}  // namespace
}  // namespace lingotrove::test
