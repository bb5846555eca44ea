#include "controls/control_base.h"

#include <olectl.h>

#include "activex/automation/members.h"
#include "activex/control/frame_form.h"
#include "controls/objects/shared_objects.h"
#include "dialogs/forms/about_box.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

constexpr SIZE kIconSize{28, 28};

}  // namespace

void TLingoLangOCX::AdjustExtent(SIZE& size) const {
    size = kIconSize;
}

std::string TLingoLangOCX::GetDisplayString(DISPID id) const {
    TComponent* const engine = Component();
    if (engine && (id == kOptionsId || id == kSingleByteOptionsId)) {
        return GetSetPropAsString(*engine, id == kOptionsId ? "Options" : "SingleByteOptions");
    }
    return TOcxControl::GetDisplayString(id);
}

void TLingoLangOCX::SetUserMode(bool userMode) {
    if (TOcxFrameForm* const form = FrameForm()) {
        form->Designing = !userMode;
    }
}

void TLingoLangOCX::AddSetProperty(DISPID id, REFCLSID page) {
    AddDisplayString(id, "[]");
    AddPropertyPage(id, page);
}

const MemberTable& TLingoLangDispatch::Members() const {
    constexpr auto readDesignTimeAlias = [] { return ""; };
    constexpr auto writeDesignTimeAlias = [](const Variant& /*value*/) { throw EFakeProperty(); };

    static const MemberTable table = TDispatch::Members().With<TLingoLangDispatch>({
        Property(1, readDesignTimeAlias, writeDesignTimeAlias),
        Method(58, [](TDispatch& self) { return self.Control().ObjectCookieID(); }),
        Method(158, &QoGetDictioDispatch),
        Method(159, &QoGetLXUtilDispatch),
        Method(174, &QoGetFormatDispatch),
        Method(DISPID_ABOUTBOX, &QoShowAboutBox),
    });
    return table;
}

ComPtr<IDispatch> ObjectPropertyValue(const Variant& value) {
    if ((value.vt & ~VT_BYREF) != VT_DISPATCH) {
        throw EMemberResult(CTL_E_INVALIDPROPERTYVALUE);
    }
    return OleVarToDispatch(value);
}

}  // namespace lingotrove
