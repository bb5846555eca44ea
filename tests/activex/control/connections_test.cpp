/*
 * Exercises the lamp's connection points: which sinks are called for an event, in what order, and
 * what an enumerator sees. Ask calls a method of the lamp, the lamp fires its event, and the
 * connected sinks add their names to the text and one each to the number, so the returned string
 * shows who ran and when. A cookie is the number of a slot, counted from 1, and a freed slot is
 * taken again.
 */
#include <gmock/gmock.h>

#include "activex/automation/invoke.h"
#include "activex/control/lamp.h"
#include "activex/control/recording_site.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers the lamp's event by adding its name and counting itself, and then reports a failure.
class Sink final : public ComObject<NamelessDispatch> {
public:
    explicit Sink(std::string name, std::function<void()> handler = {})
        : m_name(std::move(name)), m_handler(std::move(handler)) {}

    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) override {
        std::vector<VARTYPE> types;
        // The arguments arrive last first, so inserting at the front brings the types back into
        // source order. The indexes below count from the end: 2 is the text, 1 the number and 0
        // the flag.
        for (const VARIANT& argument : std::span(parameters->rgvarg, parameters->cArgs)) {
            types.insert(types.begin(), argument.vt);
        }
        EXPECT_THAT(types, ElementsAre(VT_BSTR, VT_DISPATCH, VT_BYREF | VT_BSTR, VT_BYREF | VT_I4, VT_BYREF | VT_BOOL));
        OleVarSet(parameters->rgvarg[2], OleVarToStr(parameters->rgvarg[2]) + m_name);
        ++*parameters->rgvarg[1].plVal;
        *parameters->rgvarg[0].pboolVal = 1;
        // Comes after the answer is written, since the handler may disconnect this sink or let the
        // control go.
        Fire(m_handler);
        return E_FAIL;
    }

private:
    IUnknown* FindInterface(REFIID iid) noexcept override {
        return iid == kLampEntry.EventIID ? this : ComObject::FindInterface(iid);
    }

    std::string m_name;
    std::function<void()> m_handler;
};

class Connections : public LampTest {
protected:
    ComPtr<IConnectionPoint> Point(REFIID iid = kLampEntry.EventIID) const {
        return Fetch<IConnectionPoint>(
            [&](auto** point) { return As<IConnectionPointContainer>()->FindConnectionPoint(iid, point); });
    }

    DWORD Connect(const std::string& name, std::function<void()> handler = {}) const {
        DWORD cookie = 0;
        // The temporary goes at the end of the statement, so the connection is what keeps the sink
        // alive.
        EXPECT_EQ(Point()->Advise(MakeCom<Sink>(name, handler).Get(), &cookie), S_OK);
        return cookie;
    }

    /// The caller holds no reference of its own meanwhile.
    std::string Ask() const {
        IDispatch* const dispatch = As<IDispatch>().Get();
        return Invoke(*dispatch, kAsk, DISPATCH_METHOD, {"Who?"}).Text();
    }
};

std::vector<DWORD> CookiesOf(IEnumConnections* connections) {
    std::vector<DWORD> cookies;
    // Next hands over a reference with the sink, which is released before the following call
    // overwrites the pointer.
    for (CONNECTDATA next{}; connections->Next(1, &next, nullptr) == S_OK; next.pUnk->Release()) {
        cookies.push_back(next.dwCookie);
    }
    return cookies;
}

TEST_F(Connections, SinksAnswerInTheOrderOfTheirSlotsWhichAreReused) {
    EXPECT_EQ(Ask(), "nothing 0?");
    EXPECT_EQ(Connect("-a"), 1U);
    EXPECT_EQ(Connect("-b"), 2U);
    EXPECT_EQ(Point()->Unadvise(1), S_OK);
    for (const DWORD cookie : {0U, 1U, 3U, 0xFFFFFFFFU}) {
        EXPECT_EQ(Point()->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    }
    // The sink "-c" takes the freed slot 1 and therefore answers before the older "-b".
    EXPECT_EQ(Connect("-c"), 1U);
    EXPECT_EQ(Ask(), "nothing-c-b 2!");

    DWORD cookie = 0;
    const auto site = MakeCom<RecordingSite>();
    IDispatch* const onlyDispatch = site.Get();
    EXPECT_EQ(Point(IID_IDispatch)->Advise(onlyDispatch, &cookie), CONNECT_E_CANNOTCONNECT);
    ASSERT_EQ(Point(IID_IPropertyNotifySink)->Advise(onlyDispatch, &cookie), S_OK);
    Control().NotifyPropertyChanged(kLabel);
    EXPECT_EQ(site->Take(), Calls{"OnChanged 1"});
    m_control.Reset();
    EXPECT_EQ(ReferencesOf(onlyDispatch), 1U);
}

TEST_F(Connections, OnlyTheSecondFreezeAfterCreationDropsEvents) {
    Connect("");
    // The expected answers follow a count that starts at -1, goes down only while it is above 0,
    // and drops events while it is above 0: -1, 0, 1, 0, 0, 1, 2, 1.
    const std::pair<BOOL, bool> steps[]{{FALSE, true}, {TRUE, true},  {TRUE, false}, {FALSE, true},
                                        {FALSE, true}, {TRUE, false}, {TRUE, false}, {FALSE, false}};
    for (const auto& [freeze, delivered] : steps) {
        As<IOleControl>()->FreezeEvents(freeze);
        EXPECT_EQ(Ask(), delivered ? "nothing 1!" : "nothing 0?");
    }
}

TEST_F(Connections, ASinkMayDisconnectConnectAndReleaseTheControlDuringAnEvent) {
    Lamp().Label = "Still here: ";
    // "-b" is disconnected before its turn and does not answer, and the nine late sinks are not
    // called for the event that is under way. "-c" still is, though the test has let the control
    // go by then.
    Connect("-a", [&] {
        Point()->Unadvise(1);
        Point()->Unadvise(2);
        for (int count = 0; count < 9; ++count) {
            Connect("-late");
        }
        m_control.Reset();
    });
    Connect("-b");
    Connect("-c");
    EXPECT_EQ(Ask(), "Still here: nothing-a-c 2!");
}

TEST_F(Connections, AnEnumeratorIsASnapshotThatKeepsTheControl) {
    ComPtr<IEnumConnections> all;
    EXPECT_EQ(Point()->EnumConnections(&all), E_FAIL);
    for (const char* name : {"a", "b", "c", "d"}) {
        Connect(name);
    }
    Point()->Unadvise(2);
    // Made after cookie 2 went and before cookie 4 goes, the enumerator holds 1, 3 and 4 whatever
    // happens to the connections later.
    ASSERT_EQ(Point()->EnumConnections(&all), S_OK);
    Point()->Unadvise(4);

    ComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(As<IConnectionPointContainer>()->EnumConnectionPoints(&points), S_OK);
    ComPtr<IConnectionPoint> found[3];
    ULONG count = 0;
    EXPECT_EQ(points->Next(3, found[0].GetAddressOf(), &count), S_FALSE);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(found[0].Get(), Point().Get());
    EXPECT_EQ(found[1].Get(), Point(IID_IPropertyNotifySink).Get());
    EXPECT_FALSE(Query<IConnectionPointContainer>(found[0].Get()));

    m_control.Reset();
    EXPECT_TRUE(Query<IOleObject>(all.Get()));
    EXPECT_EQ(all->Skip(1), S_OK);
    // The clone below still begins at 3, so a skip of -1 succeeds without moving the position.
    EXPECT_EQ(all->Skip(static_cast<ULONG>(-1)), S_OK);
    ComPtr<IEnumConnections> clone;
    ASSERT_EQ(all->Clone(&clone), S_OK);
    // Two connections are left, so skipping three reports S_FALSE and stops at the end, while the
    // clone keeps the position at which it was made.
    EXPECT_EQ(all->Skip(3), S_FALSE);
    EXPECT_THAT(CookiesOf(all.Get()), IsEmpty());
    EXPECT_THAT(CookiesOf(clone.Get()), ElementsAre(3, 4));
    all->Reset();
    EXPECT_THAT(CookiesOf(all.Get()), ElementsAre(1, 3, 4));
}

}  // namespace
}  // namespace lingotrove::test
