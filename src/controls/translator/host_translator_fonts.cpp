/*
 * Gives the form, its controls and the objects that hold their texts a font for the active
 * language's character set. ChangeFontCharset starts from the native font and can be repeated for
 * each language, while ChangeObjectCharset starts from the font that an object has now. Both ask
 * GetActualFontName for the face, whose answers are kept in m_pass, so a pass must be running.
 */
#include <cstdint>

#include "controls/translator/host_translator.h"
#include "platform/forms/canvas.h"
#include "platform/forms/font.h"

namespace lingotrove {
namespace {

/// The face that Windows selects when it is asked for this name and character set.
std::string SelectedFace(const std::string& name, int charset) {
    TFont font;
    font.SetName(name);
    font.SetCharset(static_cast<std::uint8_t>(charset));
    char face[256];
    // The temporary canvas lasts until the end of this expression, so its device context is still
    // valid during the call. If the call yields nothing, the requested name is used.
    return ::GetTextFaceA(TCanvas(font).Handle(), sizeof face, face) > 0 ? face : name;
}

}  // namespace

FontChoice TQoTranslatorEx::GetHostFont() {
    return {m_pass->host->GetFontName(), m_pass->host->GetFontSize()};
}

void TQoTranslatorEx::UpdateFont() {
    ChangeFontCharset(*m_pass->host);
}

// Nothing without a dictionary, and the fonts then stay as they are.
std::optional<int> TQoTranslatorEx::LanguageCharset() const {
    return Dictionary() ? std::optional<int>(Dictionary()->ActiveLanguageData()->Charset) : std::nullopt;
}

std::string TQoTranslatorEx::GetActualFontName(const std::string& name, int charset) {
    // One lookup both finds and reserves the entry, so each pair of name and character set is put
    // to Windows once per pass.
    const auto [entry, isNew] = m_pass->actualFontNames.try_emplace({name, charset});
    if (isNew) {
        entry->second = SelectedFace(name, charset);
    }
    return entry->second;
}

void TQoTranslatorEx::ChangeFontCharset(TComponentOCX& control) {
    const std::optional<int> charset = LanguageCharset();
    if (!charset || !control.HasFont()) {
        return;
    }
    FontChoice native = NativeFont();
    if (&control != m_pass->host.get()) {
        // The record holds the font from the time it was made. Starting from it, and not from the
        // current font, keeps one language's choice from becoming the base for the next.
        const std::shared_ptr<TQoBidirectionalState> state = GetBidirectionalState(control, true);
        native = {state->SavedFontName, state->SavedFontSize};
    }

    const FontChoice wanted = LanguageFont(native);
    // Name and size are written only when they differ, which spares the host needless changes.
    if (const std::string face = GetActualFontName(wanted.Name, *charset); face != control.GetFontName()) {
        control.SetFontName(face);
    }
    if (wanted.Size != control.GetFontSize()) {
        control.SetFontSize(wanted.Size);
    }
    control.SetCharset(*charset);
}

void TQoTranslatorEx::ChangeObjectCharset(TComponentOCX& object) {
    const std::optional<int> charset = LanguageCharset();
    // An object that already has the character set is left alone, its face included.
    if (!charset || !object.HasFont() || object.GetCharset() == *charset) {
        return;
    }
    const std::string name = object.GetFontName();
    if (const std::string face = GetActualFontName(name, *charset); face != name) {
        object.SetFontName(face);
    }
    object.SetCharset(*charset);
}

bool TQoTranslatorEx::ScaleHost(TComponent& host, int multiplier, int divisor) {
    WrapperOf(host).ScaleBy(multiplier, divisor);
    return true;
}

}  // namespace lingotrove
