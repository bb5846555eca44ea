/*
 * Fits the host form's look to the active language, in font and in scale. The font recorded from
 * the host is the starting point for each later change, so switching languages does not pile one
 * adjustment on another. The scale in force is kept in the host's bidirectional state as a
 * percentage, and the font code reads it from there. A change of scale also converts the recorded
 * control positions, because the mirroring code goes back to them.
 */
#include "engine/translator/call_out.h"
#include "engine/translator/translator.h"
#include "platform/base/event.h"
#include "platform/forms/form.h"

namespace lingotrove {
namespace {

constexpr int kFullSize = 100;

}  // namespace

HWND TQoTranslator::GetHandle() {
    auto* host = dynamic_cast<TWinControl*>(GetHostComponent());
    return host && host->HandleAllocated() ? host->Handle() : nullptr;
}

FontChoice TQoTranslator::GetHostFont() {
    const auto* form = dynamic_cast<const TCustomForm*>(GetHostComponent());
    if (!form) {
        return {};
    }
    // The font of a form that is scaled is scaled with it, and the size to record is the designed one.
    TFont font;
    font.Assign(form->Font());
    // Undoes the scale in force: at 150 percent a height of -18 is recorded as -12.
    font.SetHeight(::MulDiv(font.Height(), kFullSize, HostScale()));
    return {font.Name(), static_cast<double>(font.Size()), font.Height()};
}

FontChoice TQoTranslator::LanguageFont(const FontChoice& native) const {
    if (!Dictionary()) {
        return native;
    }
    const auto language = Dictionary()->ActiveLanguageData();
    // A size of zero means that the language sets none. The native height goes along only with the
    // native size; otherwise it is 0, which tells SetFormFont to go by points.
    const bool nativeSize = language->FontSize == 0 || language->FontSize == native.Size;
    return {language->FontName.empty() ? native.Name : language->FontName,
            nativeSize ? native.Size : language->FontSize, nativeSize ? native.Height : 0};
}

void TQoTranslator::UpdateFont() {
    SetFormFont(HostScale());
}

void TQoTranslator::SetFormFont(int percent) {
    auto* form = dynamic_cast<TCustomForm*>(GetHostComponent());
    if (!form || !form->HandleAllocated() || !Dictionary()) {
        return;
    }
    const FontChoice choice = LanguageFont(m_nativeFont);
    TFont font;
    font.Assign(form->Font());
    font.SetName(choice.Name);
    font.SetCharset(Dictionary()->ActiveLanguageData()->Charset);
    // Without scaling and with an unchanged size, the height that the form's font has now is kept.
    // At 120 percent a native height of -11 becomes -13.
    if (font.Size() != choice.Size || percent != kFullSize) {
        // A size in points may not give the height that the form was designed with, and scaling back must find it.
        choice.Height != 0 ? font.SetHeight(choice.Height) : font.SetSize(static_cast<int>(choice.Size));
        font.SetHeight(::MulDiv(font.Height(), percent, kFullSize));
    }
    form->Font().SetData(font.Data());
}

bool TQoTranslator::ScaleHost(TComponent& host, int multiplier, int divisor) {
    auto* control = dynamic_cast<TWinControl*>(&host);
    if (!control) {
        return false;
    }
    // UpdateScale changes this flag after the call, so here it still tells the state before
    // scaling: set means that the host is on its way back.
    const bool back = m_state.Has(qotsScaled);
    if (const auto* form = dynamic_cast<const TForm*>(control); form && form->AutoScroll && !back) {
        throw EQoLingo("Cannot scale a form (" + form->Name + ") that has AutoScroll property set True");
    }
    control->ScaleBy(multiplier, divisor);
    if (back && Options.Has(qotoCheckFont)) {
        // The font is scaled too, and must not keep what the two roundings have done to it.
        SetFormFont(kFullSize);
    }
    return true;
}

void TQoTranslator::UpdateScale() {
    const Weak host(GetHostComponent());
    if (!Dictionary() || !host || !Options.Has(qotoScaleMultiByte) || MultiByteScale == kFullSize ||
        MultiByteScale <= 0) {
        return;
    }
    const auto hostState = GetBidirectionalState(*host.Get(), true);
    if (!hostState) {
        return;
    }
    // Unbinding forgets that the host is scaled, and the host's state remembers it.
    m_state.Assign(qotsScaled, hostState->Scale != kFullSize);
    const bool multiByte = Dictionary()->ActiveLanguageData()->GetCharsetType() == qocsMultiByte;
    if (multiByte == m_state.Has(qotsScaled)) {
        return;
    }

    const int multiplier = multiByte ? MultiByteScale : kFullSize;
    // With a MultiByteScale of 120 the way there is 120/100 and the way back 100/120. The way back
    // divides by the recorded scale, not by the present option.
    const int divisor = multiByte ? kFullSize : hostState->Scale;
    bool scaled = false;
    CallOut(*this, [&] { scaled = ScaleHost(*host.Get(), multiplier, divisor); });
    if (!scaled) {
        return;
    }
    hostState->Scale = multiplier;
    m_state.Assign(qotsScaled, multiByte);
    // These positions are in the host's scaled units, so 40 becomes 48 at 120/100. Left as they
    // were, unflipping would put controls where they stood before scaling.
    for (const auto& state : m_bidirectionalStates.Items()) {
        state->OriginalLeft = ::MulDiv(state->OriginalLeft, multiplier, divisor);
    }
    // Scaling may have run handlers that destroyed the host.
    if (host) {
        Fire(OnScale, *this, *host.Get());
    }
}

// Asks without creating a state, so a host that has none counts as unscaled, at 100.
int TQoTranslator::HostScale() {
    TComponent* const host = GetHostComponent();
    const auto state = host ? GetBidirectionalState(*host, false) : nullptr;
    return state ? state->Scale : kFullSize;
}

}  // namespace lingotrove
