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
    return form ? FontChoice{form->Font().Name(), form->Font().Size()} : FontChoice{};
}

FontChoice TQoTranslator::LanguageFont(const FontChoice& native) const {
    if (!Dictionary()) {
        return native;
    }
    const auto language = Dictionary()->ActiveLanguageData();
    return {language->FontName.empty() ? native.Name : language->FontName,
            language->FontSize == 0 ? native.Size : language->FontSize};
}

void TQoTranslator::UpdateFont() {
    SetFormFont(m_state.Has(qotsScaled) ? MultiByteScale : kFullSize);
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
    if (font.Size() != choice.Size || percent != kFullSize) {
        font.SetSize(choice.Size);
        font.SetHeight(::MulDiv(font.Height(), percent, kFullSize));
    }
    form->Font().SetData(font.Data());
}

bool TQoTranslator::ScaleHost(TComponent& host, int multiplier, int divisor) {
    auto* control = dynamic_cast<TWinControl*>(&host);
    if (!control) {
        return false;
    }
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
    if (!Dictionary() || !Options.Has(qotoScaleMultiByte) || MultiByteScale == kFullSize || MultiByteScale <= 0) {
        return;
    }
    const bool multiByte = Dictionary()->ActiveLanguageData()->GetCharsetType() == qocsMultiByte;
    const Weak host(GetHostComponent());
    if (!host || multiByte == m_state.Has(qotsScaled)) {
        return;
    }

    const int multiplier = multiByte ? MultiByteScale : kFullSize;
    const int divisor = multiByte ? kFullSize : MultiByteScale;
    bool scaled = false;
    CallOut(*this, [&] { scaled = ScaleHost(*host.Get(), multiplier, divisor); });
    if (!scaled) {
        return;
    }
    m_state.Assign(qotsScaled, multiByte);
    for (const auto& state : m_bidirectionalStates.Items()) {
        state->OriginalLeft = ::MulDiv(state->OriginalLeft, multiplier, divisor);
    }
    if (host) {
        Fire(OnScale, *this, *host.Get());
    }
}

}  // namespace lingotrove
