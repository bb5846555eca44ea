#pragma once

#include <string>

#include <gmock/gmock.h>

#include "activex/control/ocx_control.h"

namespace lingotrove::test {

/// The identifiers of sample.idl, and further ones like them.
constexpr GUID SampleId(DWORD number) {
    return {0x7E570000 + number, 0x0001, 0x4000, {0x80}};
}

inline constexpr CLSID kLabelPage = SampleId(8);
inline constexpr CLSID kOtherPage = SampleId(9);

enum LampMember : DISPID { kLabel = 1, kAsk, kWatts, kBroken };

class TLamp : public TComponent {
public:
    std::string_view ClassName() const override { return "TLamp"; }
    const PropertyTable& Properties() const override;

    std::string Label;
};

/// A control with a component, pages, value lists and an event, which shows at design time only, 28 pixels wide and
/// high.
extern const TOleRegisterEntry kLampEntry;

/// A control with none of that.
extern const TOleRegisterEntry kBareEntry;

/// Holds a new control, and shows its interfaces. Every control must be gone when the test ends.
class LampTest : public testing::Test {
protected:
    template <typename Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(m_control.Get());
    }

    TOcxControl& Control() const { return *TOcxControl::Recognize(m_control.Get()); }
    TLamp& Lamp() const { return *Control().Component<TLamp>(); }

    void TearDown() override;

    ComPtr<IUnknown> m_control = kLampEntry.Create(kLampEntry);
};

/// How many references an object has.
ULONG ReferencesOf(IUnknown* object);

}  // namespace lingotrove::test
