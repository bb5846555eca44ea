/*
 * Defines the sample controls that the tests drive: a lamp that wraps a TLamp component, and a
 * bare one made straight from TOcxControl. Each register entry pairs a control class with its
 * dispatch class through Create. Callers reach Label on the component through the dispatch, while
 * Ask goes through the control, which fires the event and folds the handler's answers into its
 * result. The fixture's teardown then checks that no control outlived its test.
 */
#include "activex/control/lamp.h"

#include "activex/automation/members.h"
#include "activex/control/frame_form.h"
#include "platform/base/process_wide.h"
#include "platform/components/properties.h"

namespace lingotrove::test {
namespace {

class LampControl final : public TOcxControl {
public:
    // kLabel gets two pages and kWatts two texts. The browsing test expects the first page and the
    // last text to win, so the order of these calls matters.
    explicit LampControl(const TOleRegisterEntry& entry) : TOcxControl(entry) {
        AddPropertyPage(kLabel, kLabelPage);
        AddPropertyPage(kLabel, kOtherPage);
        AddPropertyPage(kWatts, kOtherPage);
        AddPropertyPage(kBroken, kLabelPage);
        AddDisplayString(kWatts, "dim");
        AddDisplayString(kWatts, "bright");
    }

    bool KeepsComponent() const override { return true; }
    void AdjustExtent(SIZE& size) const override { size = {28, 28}; }

    // The kLabel lines hold a text alone and read back as strings, while a kWatts line holds a
    // number too, so "Dim" reads back as 25. The exception for kBroken is expected to reach the
    // caller as E_POINTER.
    std::optional<PredefinedValues> GetPredefinedStrings(DISPID id) override {
        switch (id) {
        case kLabel:
            return PredefinedValues{{"Desk"}, {"Hall"}};
        case kWatts:
            return PredefinedValues{{"Dim", 25}, {"Bright", 100}};
        case kBroken:
            throw Exception("No list today");
        default:
            return TOcxControl::GetPredefinedStrings(id);
        }
    }

    // The handler gets the last three arguments by reference, so whatever it writes is there once
    // FireEvent returns. If nothing writes to them, a Label of "Desk" gives "Desknothing 0?".
    std::string Ask(const std::string& question) {
        std::string answer = "nothing";
        int count = 0;
        bool sure = false;
        FireEvent(1, question, ComPtr<IDispatch>(), std::ref(answer), std::ref(count), std::ref(sure));
        return Component<TLamp>()->Label + answer + " " + std::to_string(count) + (sure ? "!" : "?");
    }

private:
    void CreateComponent() override { MakeComponent<TLamp>(); }
    void SetUserMode(bool userMode) override { FrameForm()->Designing = !userMode; }
};

class LampDispatch final : public TDispatch {
public:
    using TDispatch::TDispatch;

    TLamp& Subject() const { return Component<TLamp>(); }

    const MemberTable& Members() const override {
        static const MemberTable table = TDispatch::Members().With<LampDispatch>({
            Property(kLabel, &TLamp::Label),
            Method(kAsk, [](LampDispatch& self, std::string text) { return self.Control<LampControl>().Ask(text); }),
        });
        return table;
    }
};

}  // namespace

const PropertyTable& TLamp::Properties() const {
    static const PropertyTable table = TComponent::Properties().With({
        Published("Label", &TLamp::Label),
    });
    return table;
}

constexpr TOleRegisterEntry kLampEntry{
    .Create = &CreateControl<LampControl, LampDispatch>,
    .ClassID = SampleId(1),
    .DispIntfIID = SampleId(2),
    .EventIID = SampleId(3),
    .ProgID = "SampleLamp.Ctrl",
    .Description = "Sample lamp",
    .Library = {SampleId(0), 2, 3},
    .ToolboxBitmapID = 7,
    .MiscStatus = 0x30591,
};

constexpr TOleRegisterEntry kBareEntry{
    .Create = &CreateControl<TOcxControl, LampDispatch>,
    .ClassID = SampleId(4),
    .DispIntfIID = SampleId(5),
    .EventIID = SampleId(6),
    .ProgID = "SampleBare.Ctrl",
    .Description = "Bare sample",
    .Library = {SampleId(0), 2, 3},
    .ToolboxBitmapID = 0,
    .MiscStatus = OLEMISC_INVISIBLEATRUNTIME,
};

void LampTest::TearDown() {
    // The fixture's own reference would keep the control in LiveControls, so it has to go before
    // the check. Interfaces held by locals of the test body are already released by now.
    m_control.Reset();
    EXPECT_THAT(ProcessWide<LiveControls>::Get(), testing::IsEmpty());
}

// Release returns the count that is left, so the added reference cancels out and an object with a
// single holder gives 1.
ULONG ReferencesOf(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

}  // namespace lingotrove::test
