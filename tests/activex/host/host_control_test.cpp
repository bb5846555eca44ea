#include "activex/host/host_control.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "activex/automation/com_object.h"

namespace lingotrove::test {
namespace {

using Bounds = std::array<int, 4>;  ///< left, top, width and height

enum PlacedMember : DISPID { kLeft = 1, kTop, kWidth, kHeight, kControls, kCount, kItem };

/// A host's control that has a place and a size. It is its own "Controls" collection, of the children it is given.
class Placed final : public ComObject<IDispatch> {
public:
    explicit Placed(const Bounds& bounds) : Place(bounds) {}

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        constexpr std::pair<std::wstring_view, DISPID> kMembers[]{
            {L"Left", kLeft},         {L"Top", kTop},     {L"Width", kWidth}, {L"Height", kHeight},
            {L"Controls", kControls}, {L"Count", kCount}, {L"Item", kItem}};
        for (const auto& [name, member] : kMembers) {
            if (name == names[0]) {
                *id = member;
                return S_OK;
            }
        }
        return DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override {
        if (id >= kLeft && id <= kHeight) {
            int& measure = Place.at(id - kLeft);
            if (flags & DISPATCH_PROPERTYPUT) {
                measure = OleVarToInt(parameters->rgvarg[0]);
            } else {
                *result = Variant(measure).Detach();
            }
            return S_OK;
        }
        switch (id) {
        case kControls:
            *result = Variant(static_cast<IDispatch*>(this)).Detach();
            return S_OK;
        case kCount:
            *result = Variant(static_cast<int>(Children.size())).Detach();
            return S_OK;
        case kItem:
            *result = Variant(Children.at(OleVarToInt(parameters->rgvarg[0]))).Detach();
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
    }

    Bounds Place;
    std::vector<ComPtr<Placed>> Children;
};

std::vector<Bounds> PlacesOf(const Placed& form) {
    std::vector<Bounds> places{form.Place};
    for (const ComPtr<Placed>& child : form.Children) {
        places.push_back(child->Place);
    }
    return places;
}

TEST(HostControl, ScalesAFormWithItsControlsAndBackToWhereTheyWereAtEveryScale) {
    const auto form = MakeCom<Placed>(Bounds{0, 0, 1000, 700});
    for (int i = 0; i < 300; ++i) {
        form->Children.push_back(MakeCom<Placed>(Bounds{i - 60, 3 * i, 7 * i + 1, i + 1}));
    }
    TComponentOCX host(form);
    const std::vector<Bounds> designed = PlacesOf(*form.Get());

    for (int scale = 100; scale <= 400; ++scale) {
        host.ScaleBy(scale, 100);
        if (scale == 100) {
            EXPECT_EQ(PlacesOf(*form.Get()), designed);
        }
        host.ScaleBy(100, scale);
        ASSERT_EQ(PlacesOf(*form.Get()), designed) << "at " << scale;
    }

    // Both ways round to the nearest unit.
    const auto label = MakeCom<Placed>(Bounds{404, 16, 161, 23});
    form->Children = {label};
    host.ScaleBy(120, 100);
    EXPECT_EQ(label->Place, (Bounds{485, 19, 193, 28}));
    host.ScaleBy(3, 2);
    EXPECT_EQ(label->Place, (Bounds{728, 29, 290, 42}));
    host.ScaleBy(2, 3);
    host.ScaleBy(100, 120);
    EXPECT_EQ(label->Place, (Bounds{404, 16, 161, 23}));
}

}  // namespace
}  // namespace lingotrove::test
