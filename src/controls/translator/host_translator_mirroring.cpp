/*
 * Mirrors the layout of the host's controls and switches their reading order, giving the module
 * controls the first say in each case. CreateBidirectionalState records a control's place and
 * font, FlipControl moves the control, and UnFlipControl puts it back from the record.
 * UpdateControl places a flipped control anew from the same record, for example after its
 * container has changed its width. Containers themselves are not moved.
 */
#include "controls/translator/host_translator.h"
#include "controls/translator/module_control.h"
#include "controls/translator/translator_control.h"
#include "engine/translator/reading_order.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// The values of a Visual Basic label's "Alignment" that mirror each other; a centred one stays.
constexpr int kLeftAligned = 0;
// Other values, such as that of a centred label, match neither constant and are not touched.
constexpr int kRightAligned = 1;

// The type names are compared without regard to case. A type that is not listed gets 0, meaning no
// style bits to change.
LONG RightToLeftStyleOf(std::string_view typeName) {
    if (SameText(typeName, "CheckBox") || SameText(typeName, "OptionButton")) {
        return kRightToLeftButtonStyle;
    }
    return SameText(typeName, "TextBox") ? kRightToLeftEditStyle : 0;
}

/// Where a control that was designed at `left` belongs in the mirrored layout; nothing when it lies in no container.
std::optional<int> MirroredPlace(const TComponentOCX& control, int left) {
    // The widths are read at the time of the call, so a later call follows a container or control
    // that has been resized.
    const TComponentOCX container(control.GetContainer());
    if (!container.Dispatch) {
        return std::nullopt;
    }
    return MirroredLeft(container.GetScaleWidth(), control.GetWidth(), left);
}

}  // namespace

std::shared_ptr<TQoBidirectionalState> TQoTranslatorEx::CreateBidirectionalState(TComponent& component) {
    TComponentOCX& control = WrapperOf(component);
    auto state = std::make_shared<TQoBidirectionalState>();
    // These values must be read before the control is flipped or given another font, because
    // UnFlipControl and ChangeFontCharset treat them as the native ones.
    state->OriginalLeft = control.GetLeft();
    state->SavedFontName = control.GetFontName();
    state->SavedFontSize = control.GetFontSize();
    return state;
}

void TQoTranslatorEx::FlipControl(TComponent& component, TQoBidirectionalState& state) {
    TComponentOCX& control = WrapperOf(component);
    // The order of the conditions matters: MarkFlipped comes last, so this method changes the mark
    // only when neither a module nor the container test has ended the work. A module that
    // processes the event can set the mark itself through the state object it receives.
    if (OfferToModules(ModuleEvent::FlipControl, TranslatorControl, control, GetBidirectionalState(control, false)) ||
        control.IsContainer() || !state.MarkFlipped(true)) {
        return;
    }
    if (const std::optional<int> left = MirroredPlace(control, control.GetLeft())) {
        control.SetLeft(*left);
    }
}

void TQoTranslatorEx::UnFlipControl(TComponent& component, TQoBidirectionalState& state) {
    TComponentOCX& control = WrapperOf(component);
    if (!OfferToModules(ModuleEvent::UnFlipControl, TranslatorControl, control,
                        GetBidirectionalState(control, false)) &&
        !control.IsContainer() && state.MarkFlipped(false)) {
        // The recorded place is restored instead of mirroring a second time, so a change of width
        // in the meantime cannot shift the control.
        control.SetLeft(state.OriginalLeft);
    }
}

void TQoTranslatorEx::UpdateControl(TComponent& component) {
    TComponentOCX& control = WrapperOf(component);
    const std::shared_ptr<TQoBidirectionalState> state = GetBidirectionalState(control, false);
    if (!State().Has(qotsMirrored) || !state || !state->Flipped || control.IsContainer()) {
        return;
    }
    // The place is worked out from OriginalLeft, not from the current one. Repeated calls
    // therefore agree, whereas mirroring the current place would send the control back to the
    // other side.
    if (const std::optional<int> left = MirroredPlace(control, state->OriginalLeft);
        left && left != control.GetLeft()) {
        control.SetLeft(*left);
    }
}

void TQoTranslatorEx::UpdateControls() {
    // A control without a record cannot be flipped, so visiting the records is enough. No pass is
    // needed, as each control is wrapped from its record.
    for (const std::shared_ptr<TQoBidirectionalState>& state : m_bidirectionalStates.Items()) {
        TComponentOCX control(state->Control.HostObject());
        UpdateControl(control);
    }
}

void TQoTranslatorEx::ChangeComponentReadingOrder(TComponent& component) {
    TComponentOCX& control = WrapperOf(component);
    if (OfferToModules(ModuleEvent::ChangeComponentReadingOrder, TranslatorControl, control)) {
        return;
    }

    // The styles must be saved before SetRightToLeft, which may already alter the window.
    SaveWindowStyles(control, control.GetHWnd());
    control.SetRightToLeft(ReadingOrder() == qoroRightToLeft);
    if (SameText(control.GetTypeName(), "Label")) {
        if (const int alignment = control.GetAlignment(); alignment == kLeftAligned || alignment == kRightAligned) {
            // The values trade places, 0 becoming 1 and 1 becoming 0, so the next change of
            // direction restores the first alignment.
            control.SetAlignment(alignment == kLeftAligned ? kRightAligned : kLeftAligned);
        }
    }

    // The host may have made the window anew for its new direction.
    const HWND window = control.GetHWnd();
    // GetMenu has no defined result for a child window, so only the form is asked for its menu.
    if (window && &control == m_pass->host.get()) {
        SetMenuReadingOrder(::GetMenu(window), ReadingOrder());
    }
    ChangeWindowStyles(control, window, RightToLeftStyleOf(control.GetTypeName()));
}

}  // namespace lingotrove
