/*
 * Turns the host and its components between their native layout and the opposite reading order.
 * Each control has a shared state that remembers its first left position, whether it is flipped or
 * reordered, and its window styles, so that the way back restores recorded values instead of
 * computing them. Modules are asked first and can take over a component; the built-in handling
 * follows if they do not. Since they may destroy the component, it is held weakly across those
 * calls.
 */
#include "engine/translator/call_out.h"
#include "engine/translator/modules.h"
#include "engine/translator/reading_order.h"
#include "engine/translator/translator.h"
#include "platform/forms/check_box.h"
#include "platform/forms/label.h"
#include "platform/forms/memo.h"
#include "platform/forms/menus.h"
#include "platform/forms/radio_button.h"

namespace lingotrove {
namespace {

template <typename Widget>
void SwapAlignmentOf(TComponent& component) {
    if (auto* widget = dynamic_cast<Widget*>(&component)) {
        widget->SetAlignment(MirroredAlignment(widget->Alignment()));
    }
}

LONG RightToLeftStyleOf(const TComponent& component) {
    if (dynamic_cast<const TCheckableButton*>(&component)) {
        return kRightToLeftButtonStyle;
    }
    return dynamic_cast<const TCustomEdit*>(&component) ? kRightToLeftEditStyle : 0;
}

/// Null for a component that has no window and can get none.
HWND WindowOf(TComponent& component) {
    auto* control = dynamic_cast<TWinControl*>(&component);
    return control ? Guard(HWND{}, [&] { return control->Handle(); }) : nullptr;
}

// The position is passed in rather than read, because FlipControl mirrors the present one and
// UpdateControl the recorded one. A control without a parent stays where it is.
void MirrorInParent(TControl& control, int left) {
    if (const TWinControl* parent = control.Parent()) {
        control.SetLeft(MirroredLeft(parent->ClientWidth(), control.Width(), left));
    }
}

}  // namespace

ObjectIdentity TQoTranslator::GetIdentity(TComponent& component) {
    return component;
}

// The left position is taken at this moment, so the state has to exist before anything moves the
// control. A component that is not a control gets no state.
std::shared_ptr<TQoBidirectionalState> TQoTranslator::CreateBidirectionalState(TComponent& component) {
    const auto* control = dynamic_cast<const TControl*>(&component);
    if (!control) {
        return nullptr;
    }
    auto state = std::make_shared<TQoBidirectionalState>();
    state->OriginalLeft = control->Left();
    return state;
}

std::shared_ptr<TQoBidirectionalState> TQoTranslator::GetBidirectionalState(TComponent& component, bool create) {
    const ObjectIdentity identity = GetIdentity(component);
    auto state = m_bidirectionalStates.Find(identity);
    // The assignment within the condition runs only if no state was found and one is wanted. A
    // component for which none can be made is not added, and the caller gets null.
    if (!state && create && (state = CreateBidirectionalState(component))) {
        state->Control = identity;
        m_bidirectionalStates.Add(state);
    }
    return state;
}

void TQoTranslator::MirrorComponent(TComponent& component, TQoRestrictions restrictions) {
    const Weak mirrored(&component);
    const auto state = GetBidirectionalState(component, true);
    if (state && !restrictions.Has(qorFlip)) {
        CallOut(*this, [&] {
            // The host itself is not flipped; its state just notes the reading order.
            if (&component == GetHostComponent()) {
                state->ReadingOrder = m_readingOrder;
            } else if (IsAgainstNativeLayout()) {
                FlipControl(component, *state);
            } else {
                UnFlipControl(component, *state);
            }
        });
    }

    if (!mirrored || restrictions.Has(qorReadingOrder)) {
        return;
    }
    // SwapAlignmentOf toggles, so a second run in the same direction would undo the first. Going
    // from native to mirrored compares false with true and reorders; another translation that is
    // mirrored as well compares true with true and is skipped. Components without a state, such as
    // menus, have nothing to compare and are reordered each time.
    if (!state || std::exchange(state->Reordered, IsAgainstNativeLayout()) != IsAgainstNativeLayout()) {
        ChangeComponentReadingOrder(component);
    }
}

void TQoTranslator::FlipControl(TComponent& component, TQoBidirectionalState& state) {
    const Weak control(dynamic_cast<TControl*>(&component));
    // The control is tested again after the modules have run, as they may have destroyed it.
    // MarkFlipped comes last, so a control that a module has handled is not marked here.
    if (control && !Modules().FlipControl(*this, *control.Get(), state) && control && state.MarkFlipped(true)) {
        MirrorInParent(*control.Get(), control->Left());
    }
}

void TQoTranslator::UnFlipControl(TComponent& component, TQoBidirectionalState& state) {
    const Weak control(dynamic_cast<TControl*>(&component));
    if (control && !Modules().UnFlipControl(*this, *control.Get(), state) && control && state.MarkFlipped(false)) {
        // Goes back to the recorded position instead of mirroring once more, so a parent that was
        // resized in the meantime does not shift the result.
        control->SetLeft(state.OriginalLeft);
    }
}

void TQoTranslator::UpdateControl(TComponent& component) {
    auto* control = dynamic_cast<TControl*>(&component);
    if (!control || !m_state.Has(qotsMirrored) || control == GetHostComponent()) {
        return;
    }
    if (const auto state = m_bidirectionalStates.Find(component); state && state->Flipped) {
        // Starts from the recorded position and the parent's present width, so repeated calls do
        // not flip the control back and forth.
        MirrorInParent(*control, state->OriginalLeft);
    }
}

void TQoTranslator::UpdateControls() {
    for (const auto& state : m_bidirectionalStates.Items()) {
        if (auto* control = dynamic_cast<TControl*>(state->Control.Object())) {
            CallOut(*this, [&] { UpdateControl(*control); });
        }
    }
}

void TQoTranslator::ChangeComponentReadingOrder(TComponent& component) {
    const Weak reordered(&component);
    bool processed = false;
    CallOut(*this, [&] { processed = Modules().ChangeComponentReadingOrder(*this, component); });
    if (processed || !reordered) {
        return;
    }

    if (auto* menu = dynamic_cast<TMenu*>(&component)) {
        SetMenuReadingOrder(menu->Handle(), m_readingOrder);
        menu->Redraw();
    }
    // The styles have to be saved before the alignments and style bits change. The window is asked
    // for again afterwards, so that a handle replaced in between is not used.
    SaveWindowStyles(component, WindowOf(component));
    SwapAlignmentOf<TLabel>(component);
    SwapAlignmentOf<TMemo>(component);
    SwapAlignmentOf<TRadioButton>(component);
    SwapAlignmentOf<TCheckBox>(component);
    ChangeWindowStyles(component, WindowOf(component), RightToLeftStyleOf(component));
}

void TQoTranslator::SaveWindowStyles(TComponent& control, HWND window) {
    // Saves only on the way to the mirrored layout. On the way back the window already has
    // mirrored styles, and saving those would overwrite the ones that ChangeWindowStyles is about
    // to restore.
    if (const auto state = GetBidirectionalState(control, false); state && IsAgainstNativeLayout()) {
        state->NativeStyles = GetWindowStyles(window);
    }
}

void TQoTranslator::ChangeWindowStyles(TComponent& control, HWND window, LONG styleBits) {
    if (!window) {
        return;
    }
    const auto state = GetBidirectionalState(control, false);
    if (state && state->NativeStyles && !IsAgainstNativeLayout()) {
        RestoreWindowReadingOrder(window, styleBits, *state->NativeStyles);
    } else {
        SetWindowReadingOrder(window, styleBits, m_readingOrder);
    }
}

void TQoTranslator::UpdateMirroredState() {
    if (!Options.Has(qotoMirrorBiDirectional) || m_state.Has(qotsMirrored) == IsAgainstNativeLayout()) {
        return;
    }
    m_state.Assign(qotsMirrored, IsAgainstNativeLayout());
    // GetHandle gives null for a host whose window does not exist yet, so none is created just for
    // this. The call below keeps size and place, and makes Windows work out the frame again.
    if (const HWND window = TQoTranslator::GetHandle()) {
        // A form that is not showing yet must not take the focus from the window that the user is in.
        const UINT activation = ::IsWindowVisible(window) ? 0 : SWP_NOACTIVATE;
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED | activation);
    }
}

}  // namespace lingotrove
